/*
 * Groups the queries on which skins exist, are owned or are selected with the calls that change
 * this, and offers two streams that carry a SkinKind to observers.
 */
#pragma once
// Skin ownership and selection.
#include <vector>

#include "contracts/progression/SkinKind.h"
#include "engine/Forward.h"

namespace Core::Domain {

class IWardrobe {
public:
    virtual ~IWardrobe() = default;

    virtual SkinKind SelectedSkin() const = 0;
    virtual std::vector<SkinKind> AllSkins() const = 0;
    virtual std::vector<SkinKind> Skins() const = 0;
    virtual std::vector<SkinKind> NormalSkins() const = 0;
    virtual std::vector<SkinKind> SpecialSkins() const = 0;
    virtual Engine::Rx::Observable<SkinKind> ObservableSelectSkin() const = 0;
    virtual Engine::Rx::Observable<SkinKind> ObservableGetNewSkin() const = 0;
    // Returns void and is not const, as with GetSkin below: both are commands that change the
    // wardrobe, not getters that read from it.
    virtual void GetRandomNormalSkin() = 0;
    virtual bool HasSkin(SkinKind skin) const = 0;
    virtual bool HasAllNormalSkis() const = 0;
    virtual bool HasAllSpecialSkins() const = 0;
    virtual void SelectSkin(SkinKind skin) = 0;
    virtual bool IsNormalSkin(SkinKind skin) const = 0;
    virtual void GetSkin(SkinKind skin) = 0;
};

}  // namespace Core::Domain
