#pragma once

#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"

namespace emberlore {

class ConfirmPanelController;

// The stored answer to the consent prompt, under "hasUserConsent".
enum class ConsentAnswer { None = 0, Accepted = 1, Rejected = 2 };

enum class ConsentAction { Track = 0, DoNotTrack = 1, ShowPrompt = 2, WaitForRegion = 3 };

struct ConsentDecision {
    // consentRequired: none while unknown. regionWaitOver: the start-up has waited as long as it may.
    static ConsentAction Decide(ConsentAnswer answer, std::optional<bool> consentRequired,
                                bool regionWaitOver);
};

// Overrides of the consent decision for testing a build on the device; only development builds read them.
struct ConsentTestOverrides {
    std::optional<bool> ConsentRequired;
    bool ResetAnswer = false;

    static ConsentTestOverrides& Current();
    // Reads "consentRequired" and "resetConsent" of the launch parameters when developmentBuild is set; else
    // leaves the overrides unset, and says so when any was given.
    static void Apply(bool developmentBuild);
};

// Asks the player once whether data may be collected, keeps the answer and applies it: the attribution
// service is started or shut down and the analytics are allowed or denied. Lives on an object that outlasts
// the scenes, with the canvas of its prompt as a child, so a prompt survives a reload.
class ConsentManager final : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "ConsentManager";

    // Once a run, by the start scene: the object outlasts every scene, and so does a prompt open on its
    // canvas.
    static ConsentManager& Build();
    // The last manager to wake; null when none lives.
    static ConsentManager* Instance();

    // Frame by frame until the decision can be made; at once without an instance.
    static engine::Routine WaitForRegion();
    // True while a prompt is open. Without an instance: false, and nothing happens.
    static bool CheckConsent();
    // The prompt again, as from the settings; nothing without an instance or while one is open.
    static void OpenConsentSettings();

    // Any stored value other than 0, 1 and 2 counts as no answer.
    static ConsentAnswer StoredAnswer();
    // The development override when set, else the remote setting; none while unknown.
    static std::optional<bool> ConsentRequired();
    bool IsTrackingAllowed() const { return TrackingAllowed.value_or(false); }
    bool IsAttributionRunning() const { return attributionStarted; }

    void Apply(bool allowed);
    void ShowConsentPrompt();
    void PromptAnswer(bool allow);
    void StartAttribution();
    void StopAttribution();

    // What a new game keeps.
    static constexpr std::string_view PreservedPreferenceKeys[] = {"hasUserConsent", "attributionShutdown"};

    // Raised with the manager and whether tracking is allowed each time a decision is applied.
    static engine::Signal<ConsentManager*, bool>& consentStatus();

    engine::GameObject* consentCanvas = nullptr;
    std::string_view consentPromptTemplate;
    std::optional<bool> TrackingAllowed;
    engine::WeakRef<ConfirmPanelController> openPrompt;
    bool attributionStarted = false;

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace emberlore
