#include "PickedConfig.h"

#include <algorithm>

namespace gamecfg {

std::optional<int> FindPicked(const ConfigList& list, const GameConfig& picked, int index) {
    const std::vector<GameConfig>& items = list.items();
    if (index >= 0 && index < list.ConfigCount() && items[static_cast<size_t>(index)] == picked)
        return index;
    if (const auto equal = std::ranges::find(items, picked); equal != items.end())
        return static_cast<int>(equal - items.begin());
    const auto sameName = [&picked](const GameConfig& config) { return config.Name == picked.Name; };
    if (std::ranges::count_if(items, sameName) != 1)
        return std::nullopt;
    return static_cast<int>(std::ranges::find_if(items, sameName) - items.begin());
}

}  // namespace gamecfg
