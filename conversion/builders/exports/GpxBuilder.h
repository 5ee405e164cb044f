#pragma once

#include "conversion/builders/RecordOutputs.h"
#include "conversion/model/TextSink.h"

#include <string>

namespace tarnivo {

/* "map.gpx": a GPX 1.1 document for GPS tools and phones, written as the
 * records come, so that it costs no memory:
 *
 *   <gpx version="1.1" creator="Tarnivo 1.2.0" xmlns="http://www.topografix.com/GPX/1/1">
 *     <wpt lat="42.1" lon="-71.2"><ele>12.5</ele><time>2004-06-17T03:27:22Z</time>
 *       <name>Home</name><desc>WPA2, channel 6, MAC 00:0c:41:aa:bb:cc</desc><type>wpa2</type></wpt>
 *     <trk><name>Path</name><trkseg><trkpt lat="42.1" lon="-71.2"/>...</trkseg>...</trk>
 *   </gpx>
 *
 * One waypoint per record handed on, named after its network, its type the
 * class's key (AccessPointClass.h) and "watched" after it for a watched one;
 * only a UTC time is given, as GPX knows no other. The drive path is one
 * track, a segment per line.
 */
class GpxBuilder : public RecordOutputs {
public:
    explicit GpxBuilder(TextSink& sink);

    bool detailed() const override { return false; }
    bool drawsPath() const override { return true; }
    void add(const ApRecord& record) override;
    void addPath(const DrivePath& path) override;
    void finish() override;

private:
    void beginOnce();

    TextSink& m_sink;
    bool m_begun = false;
    std::string m_text;
};

} // namespace tarnivo
