#pragma once

namespace emberlore {

// Also the index of the item's equipment slot and of the list of unequipped items of its kind. The values
// are stored in the inventory file.
enum class ItemType { weapon, chest, helm, gloves, legs, shoes };

// What an item can roll besides its main stat. The values are stored in the inventory file.
enum class ItemAttribute { vitality, strength, protection, luck, crit };

}  // namespace emberlore
