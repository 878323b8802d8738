#pragma once

#include "framework/tutorial/Tutorial.h"
#include "framework/tutorial/TutorialManager.h"

namespace Dorevi {

class ITutorialManager : public virtual Zelkra::IService,
                         public virtual IInitializableContext,
                         public virtual Zelkra::ITutorialEvents {
public:
    /// Ends when the tutorial is completed or the token is cancelled; the tutorial goes on either way. It ends at once,
    /// and the tutorial applies again later, if that view is no longer on top.
    virtual Engine::Task<> RunTutorialAsync(Engine::Ref<Zelkra::Tutorial> tutorial,
                                            Engine::Ref<Zelkra::ScreenView> screen,
                                            Engine::CancellationToken cancelToken) = 0;
};

} // namespace Dorevi
