// The page's test and benchmark hooks: only the hooks build has them (tools/web.sh build --hooks, into
// build/web-hooks/), never the page players download. On window.boxcats:
//   query(expr)    one play-script expression, as after `expect` ("screen == \"home\"", "store.ft == true",
//                  "music == playing", "exists game.bg.dBox", "inventory == none"): "true", "false" or "error: ..."
//   where(path)    JSON {"x","y","w","h"}: the on-screen part of the object at PATH in CSS pixels of the page
//                  (what `tap PATH` aims at the centre of), or "null" when missing or not shown
//   frameStats(n)  JSON {"frames","n","meanMs","medianMs","repainted"}: frames drawn so far, cost of the last n draws
//                  (0: all kept) and the mean share of the frame's pixels they repainted
//   goto(label)    sends the root to a frame label and stops there, as a script's `goto`; true when it exists
(function () {
  "use strict";
  var b = window.boxcats, canvas = document.getElementById("canvas");
  // The game gives the page its hooks' address once it runs (driver/web/page_hooks.cpp).
  function hooks() { return window.Module && Module.boxcatsHooks; }
  function call(name, ret, type, arg) {
    if (!hooks()) return null;
    return Module.ccall(name, ret, ["number", type], [hooks(), arg]);
  }
  b.query = function (expr) {
    var r = call("bc_web_query", "string", "string", String(expr));
    return r === null ? "error: the game is not running yet" : r;
  };
  b.where = function (path) {
    var r = call("bc_web_where", "string", "string", String(path));
    if (!r || r === "null") return "null";
    var box = JSON.parse(r), c = canvas.getBoundingClientRect();
    box.x += c.left;
    box.y += c.top;
    return JSON.stringify(box);
  };
  b.frameStats = function (n) {
    return call("bc_web_frame_stats", "string", "number", n | 0) || '{"frames":0,"n":0,"meanMs":0,"medianMs":0}';
  };
  b.goto = function (label) { return call("bc_web_goto", "number", "string", String(label)) === 1; };
})();
