#pragma once
// The consent step's contracts, with the task type their operations return.
#include "contracts/frame/IAtt.h"
#include "contracts/frame/IDialog.h"
#include "contracts/frame/IPrivacyTrackingConsent.h"
#include "contracts/frame/IPrivacyTrackingTool.h"
#include "engine/tasks/Task.h"
