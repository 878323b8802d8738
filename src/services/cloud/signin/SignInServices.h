#pragma once

#include "services/cloud/signin/ISignInService.h"

namespace Dorevi {

/// Stands for no account.
class DefaultSignInService final : public Engine::Object, public virtual IDefaultSignService {
public:
    SignInServiceType Type() const override { return SignInServiceType::Default; }
    bool LoggedIn() const override { return false; }
    void Login(LoginCallback) override {}
    void Logout() override {}
    void SetLinked() override {}
};

/// The social network's accounts. The session belongs to the platform, and may end outside the game.
class FacebookService final : public Engine::Object,
                              public virtual IFacebookService,
                              public virtual IInitializableContext {
public:
    void Initialize(IDoreviGameContext&) override { Init(); }

    SignInServiceType Type() const override { return SignInServiceType::Facebook; }
    bool LoggedIn() const override;
    void Login(LoginCallback onLoggedIn) override;
    void Logout() override;
    void SetLinked() override {}

private:
    Engine::Task<> Init();
    Engine::Task<> AwaitLogin();

    LoginCallback m_LoggedInAction;
};

/// The phone's own accounts. Being logged in is a flag in the local store.
class AppleSignInService final : public Engine::Object, public virtual IAppleSignService {
public:
    SignInServiceType Type() const override { return SignInServiceType::Apple; }
    bool LoggedIn() const override;
    void Login(LoginCallback onLoggedIn) override;
    void Logout() override;
    void SetLinked() override;

private:
    Engine::Task<> AwaitLogin();

    LoginCallback m_LoggedInAction;
};

} // namespace Dorevi
