// The page that the site's script (google.js or details.js) runs in, and
// the folder the script came from, where Leaflet's own images and the site's
// images lie beside it.

export var document = window.document;
var scriptElement = document && document.currentScript;
var scriptAddress = scriptElement && scriptElement.src ? scriptElement.src.replace(/[?#].*$/, "") : "";
export var scriptFolder = scriptAddress.replace(/[^/]*$/, "");
export var leafletImages = scriptFolder + "leaflet/images/";
