#pragma once

namespace engine {
class TemplateRegistry;
}

// The screens that have no content yet: the area's landscape, a sheet of parchment, a title and a way back.
namespace emberlore {

// A template for each such view.
void RegisterEmptyViews(engine::TemplateRegistry& templates);

}  // namespace emberlore
