// A build offers the providers whose installers its scenes contain. The default one must always be among them.

#include "services/cloud/signin/SignInServices.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

template <class Provider>
class SignInInstaller : public Component, public virtual IServiceInstaller {
public:
    void RegisterServices(IDependencyManager<IService>& manager) override {
        manager.Register(std::make_shared<Provider>());
    }
};

class DefaultSignInInstaller final : public SignInInstaller<DefaultSignInService> {};
ENGINE_CLASS(DefaultSignInInstaller, Component);

class FacebookInstaller final : public SignInInstaller<FacebookService> {};
ENGINE_CLASS(FacebookInstaller, Component);

class AppleSignInInstaller final : public SignInInstaller<AppleSignInService> {};
ENGINE_CLASS(AppleSignInInstaller, Component);

} // namespace Dorevi
