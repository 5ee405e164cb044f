#pragma once

#include "conversion/builders/RecordOutputs.h"
#include "conversion/model/TextSink.h"

#include <string>

namespace tarnivo {

/* "wigle.csv": the access points as a WiGLE CSV 1.4 log, which WiGLE's
 * uploader and its peers take, whatever log they came from:
 *
 *   WigleWifi-1.4,appRelease=1.2.0,model=tarnivo-convert,release=1.2.0,device=Tarnivo,display=,board=,brand=Tarnivo
 *   MAC,SSID,AuthMode,FirstSeen,Channel,RSSI,CurrentLatitude,CurrentLongitude,AltitudeMeters,AccuracyMeters,Type
 *   00:0c:41:aa:bb:cc,Home,[WPA2-PSK-CCMP][ESS],2004-06-17 03:27:22,6,-76,42.1,-71.2,12.5,,WIFI
 *
 * One row per record handed on: a sighting each, or, with one record per
 * access point, an access point each, its spread as the accuracy. The MAC
 * is written in the WiGLE app's form, lower case with colons; the AuthMode
 * is the Android tags that WiGLE reads as the record's security (Open is
 * [ESS] alone, an ad-hoc cell has [IBSS] in its place); FirstSeen is "YYYY-MM-DD HH:MM:SS".
 * A field that holds a comma, a quote or a line break is quoted as RFC 4180
 * has it. Lines end with CR LF, the last one's end being the file's.
 */
class WigleCsvBuilder : public RecordOutputs {
public:
    explicit WigleCsvBuilder(TextSink& sink);

    bool detailed() const override { return false; }
    bool drawsPath() const override { return false; }
    void add(const ApRecord& record) override;
    void addPath(const DrivePath&) override { }
    void finish() override;

private:
    void beginOnce();

    TextSink& m_sink;
    bool m_begun = false;
    std::string m_row;
};

// The AuthMode tags WiGLE reads as the security and the ad-hoc flag given:
// "[WPA2-PSK-CCMP][ESS]", "[IBSS]", "[UNKNOWN][ESS]".
std::string wigleAuthMode(Security security, bool adHoc);

} // namespace tarnivo
