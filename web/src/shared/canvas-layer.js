// A canvas over the map that a layer draws on itself, with no Leaflet object
// for what it draws: the canvas covers the view and `padding` beyond it on
// each side, as Leaflet's own canvas does, so that a short pan shows what
// lies past the edge before the redraw. After each of Leaflet's moves, and
// once in the next frame after redrawSoon(), the layer's `_draw()` draws on
// `_ctx` in layer pixels, the canvas cleared before it; `_bounds` is the box
// that the canvas covers.

import { document } from "./page.js";

export var CanvasLayer = L.Renderer.extend({
    initialize: function (options) {
        L.Renderer.prototype.initialize.call(this, options);
        this._frame = null;
    },

    _initContainer: function () {
        this._container = document.createElement("canvas");
        this._ctx = this._container.getContext("2d");
    },

    _destroyContainer: function () {
        L.Util.cancelAnimFrame(this._frame);
        this._frame = null;
        L.DomUtil.remove(this._container);
        delete this._ctx;
        delete this._container;
    },

    // Drawing happens in _update, after Leaflet's moves; there are no paths.
    _updatePaths: function () {},

    _update: function () {
        if (this._map._animatingZoom && this._bounds)
            return;
        L.Renderer.prototype._update.call(this);
        var bounds = this._bounds;
        var size = bounds.getSize();
        var ratio = L.Browser.retina ? 2 : 1;
        L.DomUtil.setPosition(this._container, bounds.min);
        this._container.width = ratio * size.x;
        this._container.height = ratio * size.y;
        this._container.style.width = size.x + "px";
        this._container.style.height = size.y + "px";
        this._ctx.setTransform(ratio, 0, 0, ratio, -ratio * bounds.min.x, -ratio * bounds.min.y);
        this._clearAndDraw();
    },

    // Leaflet's reset places the canvas at a fraction of a pixel, which
    // blurs every picture; the canvas goes back to its whole pixel.
    _reset: function () {
        L.Renderer.prototype._reset.call(this);
        L.DomUtil.setPosition(this._container, this._bounds.min);
    },

    // What is drawn changed: one redraw in the next frame, however many
    // changes came.
    redrawSoon: function () {
        var layer = this;
        if (this._frame !== null || !this._map)
            return;
        this._frame = L.Util.requestAnimFrame(function () {
            layer._frame = null;
            if (layer._map && layer._bounds && !layer._map._animatingZoom)
                layer._clearAndDraw();
        });
    },

    _clearAndDraw: function () {
        var bounds = this._bounds;
        var size = bounds.getSize();
        this._ctx.clearRect(bounds.min.x, bounds.min.y, size.x, size.y);
        this._draw();
    }
});
