// A plain static server for build/web/ on 127.0.0.1 (localhost counts as secure: the service worker
// and installing work). Usage: node tools/web/serve.js DIR [PORT]
"use strict";
const http = require("http"), fs = require("fs"), path = require("path");
const dir = path.resolve(process.argv[2] || "build/web");
const port = Number(process.argv[3] || 8080);
const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".json": "application/json", ".webmanifest": "application/manifest+json",
  ".png": "image/png", ".svg": "image/svg+xml", ".ico": "image/x-icon", ".css": "text/css",
};
http.createServer((req, res) => {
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
}).listen(port, "127.0.0.1", function () {
  console.log("web: serving " + dir + " at http://127.0.0.1:" + this.address().port + "/");
});
