#pragma once

#include "services/analytics/AnalyticsValue.h"

namespace Zelkra {
class IGameContext;
}

namespace Dorevi {

/// A purchase with real money that has gone through.
struct PurchasedProduct {
    std::string Id;
    Decimal LocalizedPrice;
    std::string IsoCurrencyCode;
};

/// Somewhere that events go.
class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;

    virtual void Init(Zelkra::IGameContext& context) {}
    virtual void DeInit() {}
    virtual void Clear() {}
    virtual void Start() { Track("session_start", std::nullopt); }
    virtual void FirstRun() { Track("first_run", std::nullopt); }
    virtual void TrackInApBuy(const PurchasedProduct& product, const std::string& eventName,
                              const AnalyticsProperties& properties) {
        Track(eventName, properties);
    }
    virtual void Track(const std::string& eventName, const std::optional<AnalyticsProperties>& properties) = 0;
};

/// Passes everything on to each of its backends, in their order.
class MultipleBackend final : public virtual IAnalyticsBackend {
public:
    explicit MultipleBackend(std::vector<std::shared_ptr<IAnalyticsBackend>> backends)
        : m_Backends(std::move(backends)) {}

    void Init(Zelkra::IGameContext& context) override { Each(&IAnalyticsBackend::Init, context); }
    void DeInit() override { Each(&IAnalyticsBackend::DeInit); }
    void Clear() override { Each(&IAnalyticsBackend::Clear); }
    void Start() override { Each(&IAnalyticsBackend::Start); }
    void FirstRun() override { Each(&IAnalyticsBackend::FirstRun); }
    void TrackInApBuy(const PurchasedProduct& product, const std::string& eventName,
                      const AnalyticsProperties& properties) override {
        Each(&IAnalyticsBackend::TrackInApBuy, product, eventName, properties);
    }
    void Track(const std::string& eventName, const std::optional<AnalyticsProperties>& properties) override {
        Each(&IAnalyticsBackend::Track, eventName, properties);
    }

private:
    template <class Method, class... Arguments>
    void Each(Method method, Arguments&... arguments) {
        for (const auto& backend : m_Backends) {
            std::invoke(method, *backend, arguments...);
        }
    }

    std::vector<std::shared_ptr<IAnalyticsBackend>> m_Backends;
};

/// Silent: the files in the data folder already show every event.
class ConsoleLogBackend final : public virtual IAnalyticsBackend {
public:
    void Track(const std::string&, const std::optional<AnalyticsProperties>&) override {}
};

/// Only doubles and 64-bit integers arrive as numbers; everything else arrives as its text.
class CloudAnalyticsBackend final : public virtual IAnalyticsBackend {
public:
    explicit CloudAnalyticsBackend(std::string userId) : m_UserId(std::move(userId)) {}

    void Init(Zelkra::IGameContext& context) override;
    void Track(const std::string& eventName, const std::optional<AnalyticsProperties>& properties) override;

private:
    std::string m_UserId;
};

struct AttributionSettings {
    /// From the settings "Attribution.AppKey" and "Attribution.StoreAppId".
    static AttributionSettings OfInstallation();

    std::string AppKey;
    std::string StoreAppId;
};

/// Sends every value as its text, less those that are empty. An event without a map of properties is not sent.
class AttributionBackend final : public virtual IAnalyticsBackend {
public:
    AttributionBackend(AttributionSettings settings, std::string userId)
        : m_Settings(std::move(settings)), m_UserId(std::move(userId)) {}

    void Init(Zelkra::IGameContext& context) override;
    void Track(const std::string& eventName, const std::optional<AnalyticsProperties>& properties) override;

private:
    AttributionSettings m_Settings;
    std::string m_UserId;
};

} // namespace Dorevi
