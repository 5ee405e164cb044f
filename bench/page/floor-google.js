// The floor of the page benchmark: the map API with calls that all do
// nothing, so that a page loading it costs only its own script.
(function () {
    function nothing() {}
    function type(methods) {
        var made = function () {
            if (!(this instanceof made))
                return new made();
        };
        methods.forEach(function (name) {
            made.prototype[name] = nothing;
        });
        return made;
    }
    window.GMap = type(["addControl", "removeControl", "setMapType", "closeInfoWindow", "clearOverlays",
        "centerAndZoom", "addOverlay", "zoomTo", "getZoomLevel"]);
    window.GPoint = type([]);
    window.GSize = type([]);
    window.GIcon = type([]);
    window.GMarker = type(["openInfoWindowHtml"]);
    window.GEvent = { addListener: nothing };
    ["GScaleControl", "GLargeMapControl", "GSmallMapControl", "GSmallZoomControl", "GMapTypeControl"].forEach(
        function (name) {
            window[name] = type([]);
        });
})();
