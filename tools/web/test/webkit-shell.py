#!/usr/bin/python3
# A WebKitGTK browser window with a profile on disk, for WebKitWebDriver: MiniBrowser's automation
# sessions are ephemeral (nothing is written), so a check that restarts the browser and expects the
# game's progress back runs in this one instead. WebKitWebDriver starts it with --automation and the
# arguments of the session's webkitgtk:browserOptions:
#   webkit-shell.py --automation --profile DIR [--proxy URL --ignore-host HOSTS] [--full-screen]
import argparse
import os
import signal
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--automation", action="store_true")
    ap.add_argument("--profile", required=True)
    ap.add_argument("--proxy")
    ap.add_argument("--ignore-host", default="")
    ap.add_argument("--full-screen", action="store_true")
    args, _ = ap.parse_known_args()

    GLib.set_prgname("MiniBrowser")
    data = os.path.join(args.profile, "data")
    cache = os.path.join(args.profile, "cache")
    os.makedirs(data, exist_ok=True)
    os.makedirs(cache, exist_ok=True)
    manager = WebKit2.WebsiteDataManager(base_data_directory=data, base_cache_directory=cache)
    if args.proxy:
        hosts = [h for h in args.ignore_host.split(",") if h]
        manager.set_network_proxy_settings(WebKit2.NetworkProxyMode.CUSTOM,
                                           WebKit2.NetworkProxySettings.new(args.proxy, hosts))
    context = WebKit2.WebContext(website_data_manager=manager)
    context.set_automation_allowed(args.automation)

    window = Gtk.Window()
    window.set_default_size(390, 844)
    window.connect("destroy", lambda *_: Gtk.main_quit())
    views = []

    def new_view(_session):
        view = WebKit2.WebView(web_context=context, is_controlled_by_automation=True)
        view.connect("close", lambda v: (views.remove(v), v.destroy(), views or window.destroy()))
        if views:
            return None  # one page is all this browser shows
        views.append(view)
        window.add(view)
        view.show()
        return view

    def started(_context, session):
        info = WebKit2.ApplicationInfo.new()
        v = (WebKit2.get_major_version(), WebKit2.get_minor_version(), WebKit2.get_micro_version())
        info.set_version(*v)
        session.set_application_info(info)
        session.connect("create-web-view", new_view)

    context.connect("automation-started", started)
    if args.full_screen:
        window.fullscreen()
    window.show()
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, lambda: (Gtk.main_quit(), False)[1])
    Gtk.main()
    return 0


if __name__ == "__main__":
    sys.exit(main())
