#pragma once

#include "services/cloud/CloudRecord.h"

namespace Dorevi {

/// Ties the player's cloud record to an account, so that several devices share it.
class IFirebaseDBService : public virtual Zelkra::IService {
public:
    virtual Engine::Ref<ISignInService> GetSignInService() const = 0;
    /// After a login. If the account has a profile already, the player chooses between the two, and taking the
    /// account's restarts the game. If its record cannot be read or the player does not choose, nothing changes but
    /// that the provider is logged out again, and the result is false.
    virtual Engine::Task<bool> LinkWithSignInService(Engine::Ref<ISignInService> service, std::string userId) = 0;
    /// After a logout: goes back to the device's own record.
    virtual Engine::Task<> UnLinkFromSignInService() = 0;
};

/// A service that knows part of what the cloud record says about the profile. The save store asks all that are
/// registered.
class IProfileSummarySource : public virtual Zelkra::IService {
public:
    virtual void AddToSummary(ProfileSummary& summary) const = 0;
};

/// How the save store speaks to the player. Each task ends when its popup has closed.
class ISaveDialogs : public virtual Zelkra::IService {
public:
    enum class Choice { Dismissed, LoadFound, KeepCurrent };

    virtual Engine::Task<Choice> ChooseProfile(GameInfo found, GameInfo current) = 0;
    /// Another device has saved newer progress on the account; the game restarts with it afterwards.
    virtual Engine::Task<> AnnounceNewerProfile(SignInServiceType provider, GameInfo found) = 0;
};

} // namespace Dorevi
