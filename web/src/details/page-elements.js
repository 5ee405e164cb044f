// Making the page's elements. Text goes in as text nodes only: names from a
// log are never parsed as markup.

import { document } from "../shared/page.js";

// An element with attributes and children (elements or texts).
export function element(tag, attributes, children) {
    var made = document.createElement(tag);
    Object.keys(attributes || {}).forEach(function (name) {
        var value = attributes[name];
        if (value === false || value === null || value === undefined)
            return;
        if (name === "class")
            made.className = value;
        else
            made.setAttribute(name, value === true ? "" : String(value));
    });
    (children || []).forEach(function (child) {
        if (child !== null && child !== undefined)
            made.appendChild(typeof child === "string" ? document.createTextNode(child) : child);
    });
    return made;
}

// Replaces the children of `parent` by `children`.
export function replaceChildren(parent, children) {
    while (parent.firstChild)
        parent.removeChild(parent.firstChild);
    children.forEach(function (child) {
        parent.appendChild(child);
    });
}

// One formatter for every count: toLocaleString makes one per call, which
// the panel's many counts feel.
var kCountFormat = new Intl.NumberFormat("en-US");

export function formatCount(value) {
    return kCountFormat.format(value);
}
