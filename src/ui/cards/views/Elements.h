#pragma once

#include "engine/Engine.h"

namespace Engine {
class Button;
class Image;
class ParticleSystem;
class Sprite;
class Text;
} // namespace Engine

namespace Dorevi {

/// Raises `outer`, an event of `owner`, whenever `inner` is raised.
template <class... Args>
void Relay(Engine::Event<Args...>& inner, Engine::Component* owner, Engine::Event<Args...>& outer) {
    inner.Subscribe(owner, [&outer](Args... arguments) { outer.Raise(arguments...); });
}

/// `part` of `whole` as a bar's filling; full where there is no whole.
float FillShare(float part, float whole);

/// A figure of a card, without the noise that subtracting fractions leaves.
std::string Figure(float value);

/// One step of an upgrade's animation: the sparks, and a moment later the new value.
void AppendGain(const Engine::Sequence& sequence, Engine::Ref<Engine::ParticleSystem> sparks,
                Engine::Ref<Engine::Text> label, std::string value);

} // namespace Dorevi
