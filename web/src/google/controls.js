// The map controls. Each makes its Leaflet control when it is added to a
// map; pages call them with or without "new". A map type control has
// nothing to offer while there is one map type.

import { makeTolerant } from "./support.js";

export var kControlKind = typeof Symbol === "function" ? Symbol("controlKind") : "__tarnivoControlKind";

export var controlMakers = {
    GScaleControl: function () {
        return L.control.scale({ position: "bottomleft" });
    },
    GLargeMapControl: function () {
        return L.control.zoom({ position: "topleft" });
    },
    GSmallMapControl: function () {
        return L.control.zoom({ position: "topleft" });
    },
    GSmallZoomControl: function () {
        return L.control.zoom({ position: "topleft" });
    },
    GMapTypeControl: function () {
        return null;
    }
};

export var controls = {};
Object.keys(controlMakers).forEach(function (kind) {
    var Control = function () {
        if (!(this instanceof Control))
            return new Control();
    };
    makeTolerant(Control);
    Control.prototype[kControlKind] = kind;
    controls[kind] = Control;
});
