#pragma once

namespace engine {
class TemplateRegistry;
}

namespace emberlore {

// The dialogs and labels that all parts of the game share.
void RegisterDialogTemplates(engine::TemplateRegistry& templates);

}  // namespace emberlore
