#include "conversion/builders/details/DetailedMapPageBuilder.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

using namespace tarnivo;

namespace {

constexpr const char* kSite = "https://maps.example.net";

ApRecord accessPoint(const char* latitude, const char* longitude, const char* name, const char* mac)
{
    ApRecord record;
    record.Latitude = latitude;
    record.Longitude = longitude;
    record.details.networkName = name;
    record.details.mac = mac;
    return record;
}

// As the detailed outputs hand a record on: with its facts.
void addAccessPoint(DetailedMapPageBuilder& builder, const ApRecord& record)
{
    std::vector<ApFact> facts;
    collectFacts(record, facts);
    builder.addAccessPoint(record, facts);
}

// The data block between the page's head and foot.
std::string dataOf(const std::string& page)
{
    const std::string opening = "<script type=\"application/json\" id=\"access-points\">\r\n";
    const std::size_t start = page.find(opening) + opening.size();
    return page.substr(start, page.find("\r\n</script>", start) - start);
}

// Vendors and random MACs by hand, as the readers will give them: the
// columns packed (the bytes decoded in the comments), texts once in the
// string table, MACs as six bytes each outside it, a fact missing from a
// record as no value, a flag marked, the route as flat lines without its
// single points, and the logs' names, which the page's title shows, as
// inert JSON text.
TEST(DetailedMapPageBuilder, WritesColumnsStringTableAndPath)
{
    ApRecord first = accessPoint("47.6062095", "-122.3320708", "Pike Market", "00:1c:10:4a:5b:01");
    first.details.security = Security::Open;
    first.details.channel = 6;
    first.details.signalDbm = -76;
    first.details.vendor = "Cisco-Linksys";
    ApRecord second = accessPoint("-33.8568", "151.2152967", "", "02:1c:10:4a:5b:02");
    second.details.security = Security::Open;
    second.details.randomMac = true;
    ApRecord third = accessPoint("35.6585805", "139.7454329", "Pike Market", "00:1c:10:4a:5b:03");
    third.details.security = Security::Open;
    third.details.vendor = "Cisco-Linksys";

    StringSink page;
    DetailedMapPageBuilder builder(page, kSite);
    builder.addLogName("wardrive_1.csv");
    builder.addLogName("</script>\"q\".kivel");
    addAccessPoint(builder, first);
    addAccessPoint(builder, second);
    addAccessPoint(builder, third);
    builder.setPath({{{47.5, -122.25}, {47.625, -122.375}}, {{1, 2}}, {{-33.5, 151}, {-33.25, 151.125}, {-33, 151.5}}});
    builder.finish();

    EXPECT_EQ(dataOf(page.text()),
        "{\"classes\": [[\"open\", \"Open\"], [\"enhanced-open\", \"Enhanced Open\"], [\"encrypted\", \"Encrypted\"], "
        "[\"wep\", \"WEP\"], [\"wpa\", \"WPA\"], "
        "[\"wpa2\", \"WPA2\"], [\"wpa3\", \"WPA3\"], [\"enterprise\", \"Enterprise\"], [\"unknown\", \"Security "
        "unknown\"], [\"ad-hoc\", \"Ad-hoc\"], [\"hidden\", \"Hidden\"]],\r\n"
        "\"logs\": [\"wardrive_1.csv\", \"\\u003C/script\\u003E\\\"q\\\".kivel\"],\r\n"
        // Both lines, flat, in 1e-7 degrees, each ended by no value.
        "\"path\": {\"bytes\": 4, \"base\": -1223750000, \"decimals\": 7, "
        "\"data\": \"MN5AZdASEwAA8VNlAAAAAP////+wP/k08LbxolBlHzXAyQSj8IpFNTACPqP/////\"},\r\n"
        "\"accessPoints\": {\"count\": 3,\r\n"
        "\"strings\": [\"Pike Market\",\"Cisco-Linksys\",\"open\",\"Open\",\"none\",\"hidden\",\"Hidden\"],\r\n"
        // 476062095, -338568000, 356585805 from -338568000: 814630095, 0, 695153805.
        "\"lat\": {\"bytes\": 4, \"base\": -338568000, \"decimals\": 7, \"data\": \"z0SOMAAAAACNNG8p\"},\r\n"
        "\"lon\": {\"bytes\": 4, \"base\": -1223320708, \"decimals\": 7, \"data\": \"AAAAAAsEDKN92jWc\"},\r\n"
        "\"facts\": [\r\n"
        "{\"key\": \"name\", \"label\": \"Network\", \"unit\": \"\", \"number\": false, \"flag\": false, "
        "\"shown\": {}, \"values\": {\"bytes\": 1, \"base\": 0, \"decimals\": 0, \"data\": \"AP8A\"}},\r\n"
        // 00 1c 10 4a 5b 01, 02 1c 10 4a 5b 02, 00 1c 10 4a 5b 03.
        "{\"key\": \"mac\", \"label\": \"MAC\", \"unit\": \"\", \"number\": false, \"flag\": false, \"shown\": {}, "
        "\"values\": {\"address\": \"lower\", \"data\": \"ABwQSlsBAhwQSlsCABwQSlsD\", \"texts\": {}}},\r\n"
        "{\"key\": \"vendor\", \"label\": \"Vendor\", \"unit\": \"\", \"number\": false, \"flag\": false, "
        "\"shown\": {}, \"values\": {\"bytes\": 1, \"base\": 1, \"decimals\": 0, \"data\": \"AP8A\"}},\r\n"
        "{\"key\": \"class\", \"label\": \"Class\", \"unit\": \"\", \"number\": false, \"flag\": false, "
        "\"shown\": {\"2\":3,\"5\":6}, \"values\": {\"bytes\": 1, \"base\": 2, \"decimals\": 0, \"data\": "
        "\"AAMA\"}},\r\n"
        "{\"key\": \"encryption\", \"label\": \"Encryption\", \"unit\": \"\", \"number\": false, \"flag\": false, "
        "\"shown\": {}, \"values\": {\"bytes\": 1, \"base\": 4, \"decimals\": 0, \"data\": \"AAAA\"}},\r\n"
        "{\"key\": \"channel\", \"label\": \"Channel\", \"unit\": \"\", \"number\": true, \"flag\": false, \"shown\": "
        "{}, "
        "\"values\": {\"bytes\": 1, \"base\": 6, \"decimals\": 0, \"data\": \"AP//\"}},\r\n"
        "{\"key\": \"signal_dbm\", \"label\": \"Signal\", \"unit\": \" dBm\", \"number\": true, \"flag\": false, "
        "\"shown\": {}, \"values\": {\"bytes\": 1, \"base\": -76, \"decimals\": 0, \"data\": \"AP//\"}},\r\n"
        "{\"key\": \"random_mac\", \"label\": \"Random MAC\", \"unit\": \"\", \"number\": true, \"flag\": true, "
        "\"shown\": {}, \"values\": {\"bytes\": 1, \"base\": 1, \"decimals\": 0, \"data\": \"/wD/\"}}]}}");
}

struct HostileName : NamedCase {
    const char* ssid;
};

class HostileNames : public testing::TestWithParam<HostileName> { };

// Whatever a network calls itself, the data block stays one JSON text that
// cannot end its script element or open another: no "<" at all in it.
TEST_P(HostileNames, CannotLeaveTheDataBlock)
{
    StringSink page;
    DetailedMapPageBuilder builder(page, kSite);
    ApRecord record = accessPoint("1.5", "2.5", GetParam().ssid, "00:11:22:33:44:55");
    record.details.vendor = GetParam().ssid;
    record.details.scannerName = GetParam().ssid;
    addAccessPoint(builder, record);
    builder.finish();
    const std::string data = dataOf(page.text());
    EXPECT_EQ(data.find('<'), std::string::npos) << data;
    EXPECT_EQ(data.find('>'), std::string::npos) << data;
    EXPECT_EQ(page.text().find("</script>"), page.text().find("\r\n</script>") + 2);
}

INSTANTIATE_TEST_SUITE_P(Names, HostileNames,
    testing::Values(HostileName {"EndsTheScript", "</script><script>window.pwned=1</script>"},
        HostileName {"EndsTheScriptInCapitals", "</SCRIPT ><img src=x onerror=window.pwned=2>"},
        HostileName {"OpensAComment", "<!--<script>"}, HostileName {"EndsTheString", "\"]}; window.pwned=3; //"},
        HostileName {"LineSeparators", "a\xE2\x80\xA8\xE2\x80\xA9z"}),
    CaseName());

} // namespace
