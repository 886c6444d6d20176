#pragma once
// Picks the locale for the device's language.

namespace Core::Domain {

class ILocalization {
public:
    virtual ~ILocalization() = default;

    virtual void ApplyCurrentLocale() = 0;
};

}  // namespace Core::Domain
