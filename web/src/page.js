// The page that google.js runs in, and the folder google.js came from, where
// Leaflet's own images lie beside it.

var document = window.document;
var scriptElement = document && document.currentScript;
var scriptAddress = scriptElement && scriptElement.src ? scriptElement.src.replace(/[?#].*$/, "") : "";
var scriptFolder = scriptAddress.replace(/[^/]*$/, "");
var leafletImages = scriptFolder + "leaflet/images/";
