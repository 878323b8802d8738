/*
 * Emits, ages and draws the particles of one system. Begin only arms the emitter; each frame then
 * moves the living particles, removes those whose time is up and lets new ones be born, all
 * through the shared particle list. A round's state is its time, the fraction of a particle still
 * owed and whether the burst is due, and Begin resets all three. Drawing changes no particle: it
 * turns the list into one mesh of quads in the world.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/app/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {

float Chance(float from, float to) {
    return Random::Cosmetic().Range(from, to);
}

Vector2 Heading(float degrees) {
    return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
}

// The z part stays as it is. Up, (0, 1), turned by 90 degrees becomes (-1, 0).
Vector3 TurnedAboutZ(Vector3 way, float degrees) {
    const Vector2 turn = Heading(degrees);
    return {way.x * turn.x - way.y * turn.y, way.x * turn.y + way.y * turn.x, way.z};
}

} // namespace

void Spread::Describe(Class<Spread>& type) {
    type.Field("Lowest", &Spread::Lowest).Field("Highest", &Spread::Highest);
}

// A single number sets both bounds. The length of a list is checked before either bound is
// written, but their order is not.
void Spread::ReadShorthand(const Value& data) {
    if (data.IsList() && data.Items().size() != 2) {
        throw FormatError("expected a number, or [lowest, highest]");
    }
    Lowest = (data.IsList() ? data.Items().front() : data).AsFloat();
    Highest = (data.IsList() ? data.Items().back() : data).AsFloat();
}

// Equal bounds take no number from the random source.
float Spread::Draw() const {
    return Lowest == Highest ? Lowest : Chance(Lowest, Highest);
}

void ParticleSystem::Describe(Class<ParticleSystem>& type) {
    type.Field("PlayOnEnable", &ParticleSystem::m_PlayOnEnable)
        .Field("Looping", &ParticleSystem::m_Looping)
        .Field("Duration", &ParticleSystem::m_Duration)
        .Field("Burst", &ParticleSystem::m_Burst)
        .Field("Rate", &ParticleSystem::m_Rate)
        .Field("MaxParticles", &ParticleSystem::m_MaxParticles)
        .Field("Shape", &ParticleSystem::m_Shape)
        .Field("Area", &ParticleSystem::m_Area)
        .Field("Direction", &ParticleSystem::m_Direction)
        .Field("Arc", &ParticleSystem::m_Arc)
        .Field("Radial", &ParticleSystem::m_Radial)
        .Field("WorldSpace", &ParticleSystem::m_WorldSpace)
        .Field("Lifetime", &ParticleSystem::m_Lifetime)
        .Field("Speed", &ParticleSystem::m_Speed)
        .Field("Size", &ParticleSystem::m_Size)
        .Field("Rotation", &ParticleSystem::m_Rotation)
        .Field("Spin", &ParticleSystem::m_Spin)
        .Field("Color", &ParticleSystem::m_Color)
        .Field("Gravity", &ParticleSystem::m_Gravity)
        .Field("Drag", &ParticleSystem::m_Drag)
        .Field("ColorOverLife", &ParticleSystem::m_ColorOverLife)
        .Field("SizeOverLife", &ParticleSystem::m_SizeOverLife)
        .Field("FaceVelocity", &ParticleSystem::m_FaceVelocity)
        .Field("Sprite", &ParticleSystem::m_Sprite)
        .Field("Material", &ParticleSystem::m_Material)
        .Field("Additive", &ParticleSystem::m_Additive)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit);
}
ENGINE_CLASS(ParticleSystem, Drawable);

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        system->m_Emitting = false;
    }
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        system->SetParticles({});
    }
}

// Births beyond the limit are dropped, not put off: with 498 alive of 500, asking for 5 adds 2.
// This works whether or not the system is emitting, and does not reach the systems below.
void ParticleSystem::Emit(int count) {
    for (; count > 0 && ParticleCount() < m_MaxParticles; --count) {
        m_Particles.push_back(NewParticle());
        Scenes::MarkChanged();
    }
}

void ParticleSystem::SetSprite(Ref<Sprite> sprite) {
    m_Sprite = std::move(sprite);
    Scenes::MarkChanged();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles) {
    m_Particles = particles;
    Scenes::MarkChanged();
}

void ParticleSystem::WhenEnabled() {
    if (m_PlayOnEnable) {
        Begin();
    }
}

void ParticleSystem::WhenDisabled() {
    m_Emitting = false;
    m_Particles.clear();
}

// Particles of an earlier round live on. An inactive or disabled system is passed over, also when
// Play reaches it from above.
void ParticleSystem::Begin() {
    if (IsActiveAndEnabled()) {
        m_Emitting = m_BurstDue = true;
        m_Time = m_Owed = 0;
    }
}

void ParticleSystem::AfterEveryFrame() {
    const float seconds = Time::Delta() * m_Pace;
    if (!m_Particles.empty() && seconds > 0) {
        if (Runtime::Current().Options().Headless) {
            // Without a picture only their lives count, for whoever asks whether it still plays.
            for (Particle& particle : m_Particles) {
                particle.Age += seconds;
            }
        } else {
            Move(seconds);
        }
        // Removal comes before emitting, so the places of the dead are free in the same frame, and
        // newborns are first shown at age 0 where they started.
        std::erase_if(m_Particles, [](const Particle& each) { return each.Age >= each.Lifetime; });
        Scenes::MarkChanged();
    }
    if (m_Emitting) {
        EmitOverTime(seconds);
    }
}

void ParticleSystem::Move(float seconds) {
    // Particles in the world no longer pass through the object's matrix, so its scale is applied
    // to the pull here. The pull is not turned with the object.
    const Vector3 pull = m_Gravity * (m_WorldSpace ? std::abs(GetTransform()->WorldScale().y) : 1) * seconds;
    // An exponential makes the fading independent of the frame rate: a drag of 1 leaves about 37%
    // of the speed after a second, in one step or in sixty.
    const float kept = std::exp(-m_Drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.Velocity = (particle.Velocity + pull) * kept;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
        particle.Age += seconds;
    }
}

void ParticleSystem::EmitOverTime(float seconds) {
    // The burst waits until here because an effect is often enabled first and placed afterwards.
    Emit(std::exchange(m_BurstDue, false) ? m_Burst : 0);
    // At a rate of 10 and frames of 0.04 seconds, 0.4, 0.8 and then 1.2 are owed: the third frame
    // emits one and keeps 0.2. Without looping, the last frame counts only up to the end of the
    // duration.
    m_Owed += m_Rate * (m_Looping ? seconds : std::min(seconds, m_Duration - m_Time));
    const int due = FloorToInt(m_Owed);
    m_Owed -= static_cast<float>(due);
    Emit(due);

    m_Time += seconds;
    // A looping round carries over the time that it ran too long and has its burst due in the next
    // frame; any other stops here. A duration of 0 without looping thus gives the burst alone.
    if (m_Time >= m_Duration) {
        m_Time = m_Duration > 0 ? Repeat(m_Time, m_Duration) : 0;
        m_Emitting = m_BurstDue = m_Looping;
    }
}

Vector2 ParticleSystem::StartPoint() const {
    if (m_Shape == EmitterShape::Box) {
        return m_Area * Vector2{Chance(-0.5f, 0.5f), Chance(-0.5f, 0.5f)};
    }
    // The root spreads points evenly over the disc: half the radius holds a quarter of the area,
    // and the root of 0.25 is 0.5. Without it they would crowd the centre.
    const float reach = m_Shape == EmitterShape::Ring ? 1 : std::sqrt(Chance(0, 1));
    // The area is the full width and height, so the ellipse reaches half of it to each side.
    return m_Area * Heading(Chance(0, 360)) * (reach / 2);
}

Particle ParticleSystem::NewParticle() const {
    const Vector3 start(StartPoint(), 0);
    // A start right at the centre has no way outwards and falls back to the direction. An arc of
    // 60 scatters by up to 30 degrees to either side. The direction is not normalized, so its
    // length multiplies the speed.
    const Vector3 way =
        m_Radial && start != Vector3() ? glm::normalize(start) : TurnedAboutZ(m_Direction, Chance(-m_Arc, m_Arc) / 2);
    Particle particle{.Position = start,
                      .Velocity = way * m_Speed.Draw(),
                      .StartColor = m_Color.Evaluate(Chance(0, 1)),
                      .Size = m_Size.Draw(),
                      .Rotation = m_Rotation.Draw(),
                      .Spin = m_Spin.Draw(),
                      .Lifetime = m_Lifetime.Draw()};
    if (m_WorldSpace) {
        const Matrix& toWorld = GetTransform()->LocalToWorld();
        particle.Position = toWorld * Vector4(particle.Position, 1);
        // A w of 0 leaves out the object's place but keeps its turn and scale.
        particle.Velocity = toWorld * Vector4(particle.Velocity, 0);
    }
    return particle;
}

void ParticleSystem::Draw(Painter& painter) {
    // Particles face the screen however their object is turned, so the mesh is built in the world.
    const Matrix toWorld = m_WorldSpace ? Matrix(1) : GetTransform()->LocalToWorld();
    // Sizes stay in the object's units even for particles in the world, so they follow its present
    // scale, not the one at their birth.
    const float scale = std::abs(GetTransform()->WorldScale().y);
    const Rect uv = m_Sprite ? m_Sprite->UvRect() : Rect{0, 0, 1, 1};
    const float tallness = m_Sprite ? m_Sprite->Size().y / m_Sprite->Size().x : 1;

    m_Mesh.Clear();
    for (const Particle& particle : m_Particles) {
        // A lifetime of 0 counts as fully lived, which avoids dividing by it.
        const float life = particle.Lifetime > 0 ? particle.Age / particle.Lifetime : 1;
        const float size = particle.Size * scale * (m_SizeOverLife.Keys.empty() ? 1 : m_SizeOverLife.Evaluate(life));
        const Color32 color = particle.StartColor * m_ColorOverLife.Evaluate(life);
        float rotation = particle.Rotation;
        if (m_FaceVelocity) {
            // The angle is taken in the world, since the quad's corners are laid out there and the
            // object's own turn must count.
            const Vector3 way = toWorld * Vector4(particle.Velocity, 0);
            rotation += std::atan2(way.y, way.x) * RadiansToDegrees;
        }

        const Vector3 center = toWorld * Vector4(particle.Position, 1);
        // Both are half extents: a size of 1 and a sprite twice as tall as wide give 0.5 to the
        // right and 1 up.
        const Vector3 right(Heading(rotation) * (size / 2), 0);
        const Vector3 up = Vector3(-right.y, right.x, 0) * tallness;
        m_Mesh.AddQuad({center - right - up, uv.Min(), color}, {center - right + up, {uv.X, uv.Max().y}, color},
                       {center + right + up, uv.Max(), color}, {center + right - up, {uv.Max().x, uv.Y}, color});
    }
    painter.Draw(m_Mesh, Matrix(1), {m_Sprite ? m_Sprite->DrawnTexture() : nullptr, m_Material.Get(), {}, m_Additive});
}

} // namespace Engine
