#pragma once

#include <string>
#include <string_view>

#include "engine/json/fwd.h"
#include "frame/id_object.h"

namespace emberlore {

// A one-off to-do, worth gold by its difficulty when it is done.
class Todo : public IdObject {
public:
    static int GetGoldReward(int difficulty);

    std::string GetName() const;
    // Into the field of the interface language; the other keeps its text.
    void SetName(std::string_view value);

    void JsonMembers(engine::json::Members& members);

    std::string name;
    std::string translation;
    int difficulty = 2;
};

}  // namespace emberlore
