#pragma once
// Flags handed from one game scene to the next. One instance lives in the root container for the
// whole run.

namespace Core::Domain {

class GlobalValueDomain {
public:
    // The next game scene starts directly in Playing instead of at the title.
    bool AutoLoad = false;
    // The title image shows the next time the title is entered.
    bool DisplayTitle = true;
};

}  // namespace Core::Domain
