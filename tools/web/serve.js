// A plain static server for build/web/ on 127.0.0.1 (localhost counts as secure: the service worker
// and installing work). Usage: node tools/web/serve.js DIR [PORT]
"use strict";
const http = require("http"), fs = require("fs"), path = require("path");
const dir = path.resolve(process.argv[2] || "build/web");
const portArg = process.argv[3] || "8080";
const port = Number(portArg);
if (!/^[0-9]+$/.test(portArg) || port > 65535) {
  console.error("web: \"" + portArg + "\" is no port: give a number from 1 to 65535 (0 takes any free one)");
  process.exit(2);
}
const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".json": "application/json", ".webmanifest": "application/manifest+json",
  ".png": "image/png", ".svg": "image/svg+xml", ".ico": "image/x-icon", ".css": "text/css",
};
const server = http.createServer((req, res) => {
  let rel;
  try { rel = decodeURIComponent(new URL(req.url, "http://x").pathname); } catch (e) { rel = "/"; }
  if (rel.endsWith("/")) rel += "index.html";
  const file = path.join(dir, path.normalize(rel));
  if (!file.startsWith(dir + path.sep)) { res.writeHead(403); res.end(); return; }
  fs.stat(file, (err, st) => {
    if (err || !st.isFile()) { res.writeHead(404, { "Content-Type": "text/plain" }); res.end("not found\n"); return; }
    // Always ask again: a new build must show at the next load (the service worker keeps the offline copy).
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream",
                         "Content-Length": st.size, "Cache-Control": "no-cache" });
    if (req.method === "HEAD") { res.end(); return; }
    fs.createReadStream(file).pipe(res);
  });
});
server.on("error", (e) => {
  if (e.code === "EADDRINUSE")
    console.error("web: port " + port + " on 127.0.0.1 is in use (another server?): pick another, " +
                  "tools/web.sh serve PORT, or 0 for any free one");
  else if (e.code === "EACCES")
    console.error("web: port " + port + " needs privileges this user lacks: pick one above 1023, tools/web.sh serve PORT");
  else
    console.error("web: cannot serve on 127.0.0.1:" + port + ": " + e.message);
  process.exit(1);
});
server.listen(port, "127.0.0.1", () => {
  console.log("web: serving " + dir + " at http://127.0.0.1:" + server.address().port + "/");
});
