// What every part of the map API leans on: warnings instead of exceptions,
// tolerance of unknown calls, and reading numbers from the page's values.
//
// No call of the API ever throws: an unknown method does nothing, and a known
// one that fails warns on the console and returns nothing.

export function warn(what, error) {
    if (window.console && window.console.warn)
        window.console.warn("google.js: " + what + " failed: " + (error && error.message ? error.message : error));
}

// Calls of methods the API does not have land here and do nothing.
export function ignoredCall() {
    return undefined;
}

// Reading a member that an API object does not have gives ignoredCall, so
// that an unknown call never throws. The proxy sits at the end of each
// type's prototype chain rather than around every object: pages make
// hundreds of thousands of points and markers, which then stay plain objects.
export var tolerantBase = typeof Proxy === "function"
    ? new Proxy({}, {
        get: function (object, key, receiver) {
            if (typeof key === "symbol" || key in object || key === "then" || key === "toJSON")
                return Reflect.get(object, key, receiver);
            return ignoredCall;
        }
    })
    : {};

// A constructor whose objects tolerate unknown calls. `fields` are the
// members its constructor sets: naming them on the prototype lets those
// first assignments stop there instead of asking the proxy.
export function makeTolerant(type, fields) {
    type.prototype = Object.create(tolerantBase);
    type.prototype.constructor = type;
    (fields || []).forEach(function (field) {
        type.prototype[field] = null;
    });
}

// Puts the methods on a prototype (or an object), each one unable to throw.
export function defineMethods(target, methods) {
    Object.keys(methods).forEach(function (name) {
        var method = methods[name];
        target[name] = function () {
            try {
                return method.apply(this, arguments);
            } catch (error) {
                warn(name, error);
                return undefined;
            }
        };
    });
}

export function number(value) {
    var converted = typeof value === "number" ? value : parseFloat(value);
    return isFinite(converted) ? converted : null;
}

// Two members of a value as numbers, or null when either is not one.
export function pairOf(value, first, second) {
    if (!value)
        return null;
    var a = number(value[first]);
    var b = number(value[second]);
    return a === null || b === null ? null : [a, b];
}

// What a page's window shows for the HTML it passes: nothing for nothing.
export function windowContent(html) {
    return html === undefined || html === null ? "" : String(html);
}
