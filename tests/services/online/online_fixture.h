#pragma once

#include "engine/core/time.h"
#include "frame/preference_keys.h"
#include "services/online/analytics_manager.h"
#include "services/online/consent_manager.h"
#include "services/online/remote_settings_manager.h"
#include "services/service_settings.h"
#include "support/fake_online_services.h"
#include "support/screen_test.h"

namespace emberlore {

// A consent manager as the start scene makes it, over fake online services.
class OnlineTest : public testing_support::ScreenTest {
protected:
    OnlineTest() { ServiceSettings::Current().attribution.fallbackApplicationId = "app-7"; }
    // A fresh engine with the same fakes, as a fresh start of the game would find them.
    void OnRestart() override {
        ScreenTest::OnRestart();
        engine::GameObject* controller = engine::GameObject::Create(kGameController);
        controller->SetTag(kGameController);
        AddSoundSource(*controller);
        ServiceSettings::Current().attribution.fallbackApplicationId = "app-7";
        fakes_.Install();
    }

    ConsentManager& Manager() {
        ConsentManager& manager = ConsentManager::Build();
        Step();
        return manager;
    }
    // Consent decided and the services started, as after an accepted prompt.
    void AllowAndStart() {
        fakes_.analytics->started = true;
        AnalyticsManager::SetTrackingAllowed(true);
    }
    engine::GameObject* Prompt() {
        return engine::GameObject::Find("ConsentManager")->FindPath("ConsentCanvas");
    }
    int OpenPrompts() {
        int open = 0;
        for (const auto& child : Prompt()->children()) open += child->activeSelf() ? 1 : 0;
        return open;
    }

    testing_support::FakeOnlineServices fakes_;
};

}  // namespace emberlore
