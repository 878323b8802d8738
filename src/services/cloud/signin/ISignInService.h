#pragma once

#include "framework/core/Services.h"

namespace Dorevi {

/// The numbers are stored, and the player sees the names.
enum class SignInServiceType { Default = 0, Facebook = 1, Apple = 2 };
ENGINE_ENUM(SignInServiceType, Default, Facebook, Apple);

/// A provider of accounts to which the save can be linked.
class ISignInService : public virtual Zelkra::IService {
public:
    using LoginCallback = std::function<void(Engine::Ref<ISignInService> service, bool loggedIn, std::string userId)>;

    virtual SignInServiceType Type() const = 0;
    virtual bool LoggedIn() const = 0;
    /// A login that fails never calls back. A second one takes the place of the first.
    virtual void Login(LoginCallback onLoggedIn) = 0;
    virtual void Logout() = 0;
    /// Restores what a profile reset has wiped of its logged-in state.
    virtual void SetLinked() = 0;
};

// What the providers are looked up by.
class IDefaultSignService : public virtual ISignInService {};
class IFacebookService : public virtual ISignInService {};
class IAppleSignService : public virtual ISignInService {};

} // namespace Dorevi
