#pragma once
// The web addresses that the hub opens.

namespace hub {

// The vendor's download pages of Microsoft .NET Framework 3.0, which the
// .NET tools of the suite need.
inline constexpr wchar_t kNetFramework30x86[] = L"https://www.microsoft.com/en-us/download/details.aspx?id=3005";
inline constexpr wchar_t kNetFramework30x64[] =
    L"https://learn.microsoft.com/en-us/previous-versions/dotnet/articles/aa480173(v=msdn.10)";
// The Half-Life mapping community whose site copy the hub ships.
inline constexpr wchar_t kCommunitySite[] = L"https://twhl.info";
// The caption of the local copy of its site: the host name and " site archive".
inline constexpr wchar_t kCommunityArchive[] = L"twhl.info site archive";
inline constexpr wchar_t kCommunityLabel[] = L"twhl.info - TWHL, The Whole Half-Life mapping community";

}  // namespace hub
