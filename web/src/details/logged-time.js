// The times that logs give, as the builder writes them:
// "2004-06-17T03:27:22Z" in UTC, or without the Z in the logger's own zone,
// which nobody knows and which is left as it came.

var kUtcTime = /^(\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)Z$/;
var kEitherTime = /^(\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)Z?$/;

function twoDigits(value) {
    return (value < 10 ? "0" : "") + value;
}

export function isUtcTime(text) {
    return kUtcTime.test(text);
}

// A UTC time in the reader's own zone, with the UTC time beside it:
// "2004-06-17 05:27:22 local (03:27:22 UTC)". Written out by hand, so that
// it reads the same in every locale.
export function readerTime(text) {
    var parts = kUtcTime.exec(text);
    var time = new Date(Date.UTC(+parts[1], parts[2] - 1, +parts[3], +parts[4], +parts[5], +parts[6]));
    var local = time.getFullYear() + "-" + twoDigits(time.getMonth() + 1) + "-" + twoDigits(time.getDate()) + " " +
        twoDigits(time.getHours()) + ":" + twoDigits(time.getMinutes()) + ":" + twoDigits(time.getSeconds());
    return local + " local (" + parts[1] + "-" + parts[2] + "-" + parts[3] + " " + parts[4] + ":" + parts[5] + ":" +
        parts[6] + " UTC)";
}


// Seconds since 1970 of a time in either form, a local one counted as if it
// were UTC, as the program counts them; NaN for any other text.
export function secondsOfTime(text) {
    var parts = kEitherTime.exec(text);
    return parts ? Date.UTC(+parts[1], parts[2] - 1, +parts[3], +parts[4], +parts[5], +parts[6]) / 1000 : NaN;
}

// The text of a time that many seconds after 1970, with the Z of UTC or
// without, as a logger's local time.
export function timeText(seconds, isUtc) {
    return new Date(seconds * 1000).toISOString().slice(0, 19) + (isUtc ? "Z" : "");
}
