#include "services/push/LocalPushMessaging.h"

#include <optional>

#include "engine/log/Log.h"
#include "services/core/JsonFields.h"
#include "services/core/Secrets.h"
#include "services/core/SectionSettings.h"
#include "services/core/ServiceState.h"

namespace Services {
namespace {
constexpr const char* kSection = "push";
constexpr int kTokenFailed = 3001;
}  // namespace

LocalPushMessaging::LocalPushMessaging() {
    m_Generation = static_cast<int>(JsonFields::Integer(ServiceState::Get(kSection), "generation", 0));
}

LocalPushMessaging::~LocalPushMessaging() {
    Deliveries::CancelOwner(this);
}

std::string LocalPushMessaging::CurrentToken() const {
    std::string configured = SectionSettings(kSection).Text("token", "");
    if (!configured.empty()) return configured;
    // Made from a per-install seed rather than stored, so no token sits in a file.
    auto state = ServiceState::Get(kSection);
    std::string seed = JsonFields::Text(state, "seed");
    if (seed.empty()) {
        seed = Secrets::RandomHex(32);
        state["seed"] = seed;
        ServiceState::Set(kSection, state);
    }
    return Secrets::Sha256Hex(seed + ":" + std::to_string(m_Generation));
}

void LocalPushMessaging::SetTokenRegistrationOnInitEnabled(bool enabled) {
    m_Registration = enabled;
    if (enabled && !m_Registered) Register();
}

void LocalPushMessaging::Register() {
    if (m_Registering) return;
    SectionSettings s(kSection);
    bool fails = s.Flag("tokenFails", false);
    m_Registering = Deliveries::After(
        s.Seconds("tokenSeconds", 1.0),
        [this, fails] {
            m_Registering = 0;
            if (fails) {
                Engine::Log::Warning("push: the device could not register for messages");
                return;
            }
            m_Registered = true;
            std::string token = CurrentToken();
            tokenReceived(token);
            QueueConfiguredMessages();
        },
        this);
}

void LocalPushMessaging::GetToken(std::function<void(const std::string&, const ServiceError*)> done) {
    SectionSettings s(kSection);
    bool fails = s.Flag("tokenFails", false);
    Deliveries::After(
        s.Seconds("tokenSeconds", 1.0),
        [this, fails, done = std::move(done)] {
            if (!done) return;
            if (fails) {
                ServiceError error{kTokenFailed, "no registration token"};
                done("", &error);
                return;
            }
            done(CurrentToken(), nullptr);
        },
        this);
}

void LocalPushMessaging::DeleteToken(std::function<void(const ServiceError*)> done) {
    ++m_Generation;
    auto state = ServiceState::Get(kSection);
    state["generation"] = m_Generation;
    ServiceState::Set(kSection, state);
    m_Registered = false;
    Deliveries::After(
        0,
        [this, done = std::move(done)] {
            if (done) done(nullptr);
            if (m_Registration) Register();
        },
        this);
}

void LocalPushMessaging::Receive(PushMessage message, double delaySeconds) {
    if (message.messageId.empty()) message.messageId = "local-" + std::to_string(++m_MessageCount);
    Deliveries::After(
        delaySeconds, [this, message = std::move(message)] { messageReceived(message); }, this);
}

void LocalPushMessaging::QueueConfiguredMessages() {
    if (m_MessagesQueued) return;
    m_MessagesQueued = true;
    auto messages = SectionSettings(kSection).Value("messages");
    if (!messages.is_array()) return;
    for (auto& m : messages) {
        if (!m.is_object()) continue;
        PushMessage message;
        message.from = JsonFields::Text(m, "from");
        message.title = JsonFields::Text(m, "title");
        message.body = JsonFields::Text(m, "body");
        if (auto data = m.find("data"); data != m.end() && data->is_object())
            for (auto& [k, v] : data->items())
                message.data[k] = v.is_string() ? v.get<std::string>() : v.dump();
        double delay = JsonFields::Number(m, "delaySeconds", 0.0);
        Receive(std::move(message), delay < 0 ? 0 : delay);
    }
}

}  // namespace Services
