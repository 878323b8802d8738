#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Material;
class Sprite;

/// Bounds between which each particle draws its own value. Content writes `[lowest, highest]` or one number.
struct Spread {
    float Lowest = 0;
    float Highest = 0;

    static void Describe(Class<Spread>& type);
    void ReadShorthand(const Value& data);
    float Draw() const;
};

struct Particle {
    Vector3 Position; ///< In its system's space, or in the world if the system says so.
    Vector3 Velocity;
    Color StartColor;
    float Size = 1;
    float Rotation = 0; ///< In degrees.
    float Spin = 0;     ///< Degrees a second.
    float Age = 0;
    float Lifetime = 1;
};

/// Where particles start: within the ellipse or box of the system's `Area`, or on that ellipse.
enum class EmitterShape { Disc, Ring, Box };
ENGINE_ENUM(EmitterShape, Disc, Ring, Box);

/// Small sprites that are born, drift and fade, in game time. Lengths are in its object's own units: reference pixels
/// on a canvas, where it is drawn among its siblings.
class ParticleSystem final : public Drawable {
public:
    static void Describe(Class<ParticleSystem>& type);

    // These reach the systems below it too.
    /// Emits from the beginning: the burst in this frame, and at its rate for its duration.
    void Play();
    /// Emits no more; living particles fade as usual.
    void Stop();
    void Clear();

    /// Whether it emits, or any of its particles lives.
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }
    /// As many as `MaxParticles` leaves room for.
    void Emit(int count);

    /// Seconds of emitting.
    float Duration() const { return m_Duration; }
    int MaxParticles() const { return m_MaxParticles; }
    void SetMaxParticles(int count) { m_MaxParticles = count; }
    void SetStartLifetime(float seconds) { m_Lifetime = {seconds, seconds}; }
    void SetSprite(Ref<Sprite> sprite);
    /// Plays it at that share of game time: 0 holds every particle where it is, and lets nothing be born.
    void SetPace(float share) { m_Pace = share; }

    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    const std::vector<Particle>& Particles() const { return m_Particles; }
    void SetParticles(const std::vector<Particle>& particles);

    void Draw(Painter& painter) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void AfterEveryFrame() override;
    void Begin();
    /// Ages the particles and moves them on.
    void Move(float seconds);
    void EmitOverTime(float seconds);
    Particle NewParticle() const;
    Vector2 StartPoint() const;

    bool m_PlayOnEnable = true;
    bool m_Looping = false;
    float m_Duration = 1;
    int m_Burst = 0;  ///< Particles at the beginning of each round.
    float m_Rate = 0; ///< Particles a second.
    int m_MaxParticles = 500;

    EmitterShape m_Shape = EmitterShape::Disc;
    Vector2 m_Area;
    Vector3 m_Direction{0, 1, 0};
    float m_Arc = 360;         ///< Degrees about z over which directions scatter.
    bool m_Radial = false;     ///< Particles fly away from the centre instead, or to it at a negative speed.
    bool m_WorldSpace = false; ///< Particles stay behind when the object moves.

    Spread m_Lifetime{1, 1};
    Spread m_Speed;
    Spread m_Size{1, 1}; ///< The width.
    Spread m_Rotation;
    Spread m_Spin;
    Gradient m_Color; ///< Each particle takes one point of it.
    Vector3 m_Gravity;
    float m_Drag = 0; ///< How fast speed fades, per second.
    Gradient m_ColorOverLife;
    Curve m_SizeOverLife;
    bool m_FaceVelocity = false; ///< The sprite's right side leads.

    Ref<Sprite> m_Sprite;
    Ref<Material> m_Material;
    bool m_Additive = false;

    std::vector<Particle> m_Particles;
    bool m_Emitting = false;
    float m_Pace = 1;
    bool m_BurstDue = false;
    float m_Time = 0; ///< Seconds into the round.
    float m_Owed = 0; ///< The part of a particle that the rate has built up.
    Mesh m_Mesh;
};

} // namespace Engine
