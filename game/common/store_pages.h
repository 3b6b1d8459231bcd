#pragma once
// The store addresses the game opens: the store's app-details page (the rate button appends this
// application's identifier) and the pages of the three games the cross-promotion banner shows, in
// banner order. They are settings of the release, not secrets: change them here when a promoted
// package or the referrer tag changes.
#include <array>
#include <string_view>

namespace game::store_pages {

inline constexpr std::string_view kDetailsPage = "https://play.google.com/store/apps/details?id=";

// Each carries the referrer "utm_source=strike_campaign" (URL-encoded) so the other game's
// store can tell the install came from this game's banner.
inline constexpr std::array<std::string_view, 3> kPromotedGames = {
    "https://play.google.com/store/apps/"
    "details?id=com.strikecampaign.desertsniper&referrer=utm_source%3Dstrike_campaign",
    "https://play.google.com/store/apps/"
    "details?id=com.strikecampaign.zombiefrontier&referrer=utm_source%3Dstrike_campaign",
    "https://play.google.com/store/apps/"
    "details?id=com.strikecampaign.tankassault&referrer=utm_source%3Dstrike_campaign",
};

}  // namespace game::store_pages
