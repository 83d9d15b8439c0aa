// tools/web/serve.js on a port already taken, and on no port: a plain sentence and a non-zero exit,
// no stack trace.   node serve_busy_port.js SERVE_JS
"use strict";
const net = require("net"), { spawnSync } = require("child_process"), fs = require("fs"), os = require("os"),
      path = require("path");
const serve = process.argv[2];
const dir = fs.mkdtempSync(path.join(os.tmpdir(), "bc-serve-"));
const busy = net.createServer().listen(0, "127.0.0.1", () => {
  const port = busy.address().port;
  let failed = false;
  for (const [arg, rc, want] of [[String(port), 1, "port " + port + " on 127.0.0.1 is in use"],
                                 ["http", 2, "\"http\" is no port"], ["70000", 2, "is no port"]]) {
    const r = spawnSync(process.execPath, [serve, dir, arg], { encoding: "utf8", timeout: 10000 });
    const said = r.stdout + r.stderr;
    if (r.status !== rc || !said.includes(want) || /\n\s+at /.test(said)) {
      console.error("serve.js " + arg + ": exit " + r.status + " (wanted " + rc + "), said:\n" + said);
      failed = true;
    }
  }
  busy.close();
  fs.rmSync(dir, { recursive: true });
  process.exit(failed ? 1 : 0);
});
