#pragma once

#include "framework/persistence/local/LocalStorage.h"
#include "framework/persistence/values/PersistentValues.h"

namespace Engine {
class Sprite;
}

namespace Zelkra {

/// A record that reports its changes. A copy has no handlers.
class IPersistentState {
public:
    IPersistentState() = default;
    IPersistentState(const IPersistentState&) {}
    IPersistentState& operator=(const IPersistentState&) { return *this; }
    virtual ~IPersistentState() = default;

    void ChangeStateRaise(Engine::Value from, Engine::Value to) const { OnStateChanged.Raise({from, to}); }

    Engine::Event<PersistentStateChangedEventArgs<Engine::Value>> OnStateChanged;
};

class StringWrapper final : public IPersistentState {
public:
    static void Describe(Engine::Class<StringWrapper>& type) { type.Field("_string", &StringWrapper::m_String); }
    void ReadShorthand(const Engine::Value& text) { m_String = text.AsText(); }

    const std::string& String() const { return m_String; }
    /// Reports the new text as both the old and the new one.
    void SetString(std::string text);

private:
    std::string m_String;
};

/// An asset that keeps an `IPersistentState` in the local store, and saves it whenever it reports a change.
template <class T>
class PersistentStateScriptableAsset : public Engine::Asset {
public:
    static void Describe(Engine::Class<PersistentStateScriptableAsset>& type) {
        type.Required("DataKey", &PersistentStateScriptableAsset::m_DataKey)
            .Field("BaseValue", &PersistentStateScriptableAsset::m_BaseValue);
    }

    void WhenLoaded() override {
        if (!Load()) {
            m_Value = m_BaseValue;
        }
        m_Value.OnStateChanged.Subscribe(this, &PersistentStateScriptableAsset::ValueOnOnStateChanged);
    }

    T& Value() { return m_Value; }
    void SetValue(const T& value) {
        m_Value = value;
        Save();
    }
    const T& BaseValue() const { return m_BaseValue; }

    bool Load() {
        return SimpleJsonLocalStorage::Exists(m_DataKey) &&
               TryReading(m_DataKey, [this] { m_Value = SimpleJsonLocalStorage::Get<T>(m_DataKey); });
    }
    bool Save() {
        return TryWriting(m_DataKey, [this] { SimpleJsonLocalStorage::Set(m_DataKey, m_Value); });
    }

private:
    void ValueOnOnStateChanged(PersistentStateChangedEventArgs<Engine::Value> change) {
        Engine::Console::Info(Engine::Format("change {0}{1} {2}", Engine::TypeName(typeid(T)),
                                             change.ChangedFrom.Summary(), change.ChangedTo.Summary()));
        Save();
    }

    std::string m_DataKey;
    T m_BaseValue;
    T m_Value;
};

class PersistentString : public PersistentStateScriptableAsset<StringWrapper> {
public:
    static void Describe(Engine::Class<PersistentString>& type);
};

/// A picture from a PNG or JPEG file whose path is stored.
class PathBasedGraphic final : public PersistentString {
public:
    static void Describe(Engine::Class<PathBasedGraphic>& type);

    /// The default sprite while no file could be read.
    Engine::Ref<Engine::Sprite> Graphic();
    /// A file that is missing or no picture leaves the last picture.
    void SetImagePath(std::string path);

private:
    void LoadGraphic();

    Engine::Ref<Engine::Sprite> m_Default;
    std::shared_ptr<Engine::Sprite> m_Graphic;
};

} // namespace Zelkra
