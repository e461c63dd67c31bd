"""kivaro61-web in a real browser (headless Chromium through chromedriver) on the demo's data:
the search by a site address, the permit from the list with its inspections, an inspection
requested and confirmed; then the call list and the permit's history hold the call byte for byte
as inspection menu C writes it (the same request keyed in at a counter on a twin of the data
directory, through the replay tool), and a terminal's call list (inspection menu V) shows it.
The permit page is saved as a screenshot.

Usage: web_browser_test.py WEB SAMPLE REPLAY DEMO_DIR SCREENSHOT
"""
import csv
import datetime
import io
import json
import os
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import urllib.request

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.common.exceptions import StaleElementReferenceException, TimeoutException
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

WEB, SAMPLE, REPLAY, DEMO, SCREENSHOT = sys.argv[1:6]
PHONE = "555-0142"
COMMENT = 'Framing ready, side door "B"'
# The programs get no drive map or printer of whoever runs the test.
ENV = {k: v for k, v in os.environ.items() if not k.startswith("KIVARO61_")}


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def make_demo(directory, today):
    """The demo's generated permits, as scripts/make-demo-data.sh makes them."""
    subprocess.run([SAMPLE, str(directory), "--permits", "300", "--seed", "61", "--today", today],
                   check=True, env=ENV, stdout=subprocess.DEVNULL)
    for prs in pathlib.Path(DEMO).glob("*.PRS"):
        shutil.copy(prs, directory)


def history_file(directory, permit):
    for folder in directory.iterdir():
        if folder.name.lower() == "inspect.fil":
            return folder / permit
    fail("no history folder")


class Server:
    """kivaro61-web on a port of the system's choosing; its log kept."""

    def __init__(self, directory):
        self.process = subprocess.Popen([WEB, "--listen", "127.0.0.1:0"], cwd=directory, env=ENV,
                                        stderr=subprocess.PIPE, text=True)
        first = self.process.stderr.readline()
        found = re.search(r"listening on 127\.0\.0\.1:(\d+)", first)
        if not found:
            fail("the server did not start: " + first)
        self.base = "http://127.0.0.1:" + found.group(1)
        self.log = []
        self.reader = threading.Thread(target=lambda: self.log.extend(self.process.stderr))
        self.reader.start()

    def get(self, path):
        with urllib.request.urlopen(self.base + path, timeout=10) as response:
            return response.read().decode("utf-8")

    def terminate(self):
        self.process.send_signal(signal.SIGTERM)
        code = self.process.wait(timeout=20)
        self.reader.join()
        return code


def chosen_permit(server):
    """The highest open permit with at least two inspections: its number and site address."""
    permits = json.loads(server.get("/data/permits.json"))
    rows = list(csv.DictReader(io.StringIO(server.get("/data/inspections.csv"), newline="")))
    inspected = {}
    for row in rows:
        inspected[row["PermitNum"]] = inspected.get(row["PermitNum"], 0) + 1
    for permit in permits:
        if permit["StatusCurrent"] == "Permit Issued" and inspected.get(permit["PermitNum"], 0) >= 2:
            return permit["PermitNum"].rstrip("B"), permit["OriginalAddress1"]
    fail("no open permit with inspections in the demo")


def shows_heading(driver, heading):
    """Whether the page comes to have this heading: a click's page may still be loading, and the
    heading of the page before it goes stale when it does."""
    try:
        WebDriverWait(driver, 20, ignored_exceptions=[StaleElementReferenceException]).until(
            lambda d: d.find_element(By.TAG_NAME, "h1").text == heading)
        return True
    except TimeoutException:
        return False


def browse(server, permit, address):
    options = Options()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1000,1200",
                     "--user-data-dir=" + tempfile.mkdtemp(prefix="kivaro61-chromium-")):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_page_load_timeout(20)
    driver.implicitly_wait(10)  # an element of the page a click opens may take a moment to come
    try:
        number, street = address.split(" ", 1)
        driver.get(server.base + "/")
        if not shows_heading(driver, "Search building permits"):
            fail("no search page")
        driver.find_element(By.ID, "number").send_keys(number)
        # The start of the street name, in small letters, as anyone types it.
        driver.find_element(By.ID, "street").send_keys(street.split(" ")[0].lower())
        driver.find_element(By.CSS_SELECTOR, "button[type=submit]").click()
        if not shows_heading(driver, "Permits found"):
            fail("no result list: " + driver.page_source[:500])
        driver.find_element(By.LINK_TEXT, permit).click()
        if not shows_heading(driver, "Permit " + permit):
            fail("not the permit's page")
        tables = driver.find_elements(By.CSS_SELECTOR, "main table")
        inspections = tables[1].find_elements(By.CSS_SELECTOR, "tbody tr")
        if len(inspections) < 2:
            fail("the permit page shows %d inspections" % len(inspections))
        pathlib.Path(SCREENSHOT).parent.mkdir(parents=True, exist_ok=True)
        if not driver.save_screenshot(SCREENSHOT):
            fail("no screenshot")

        driver.find_element(By.LINK_TEXT, "Request an inspection").click()
        driver.find_element(By.ID, "phone").send_keys(PHONE)
        driver.find_element(By.ID, "comment").send_keys(COMMENT)
        driver.find_element(By.CSS_SELECTOR, "button[type=submit]").click()
        if not shows_heading(driver, "Inspection requested"):
            fail("no confirmation: " + driver.page_source[:500])
        said = driver.find_element(By.CSS_SELECTOR, "main").text
        for shown in ("An inspection of permit " + permit + ", " + address, PHONE,
                      COMMENT.replace('"', "~")):
            if shown not in said:
                fail("the confirmation does not name " + shown + ": " + said)
    finally:
        driver.quit()


def replay(directory, today, keys, name):
    script = directory.parent / name
    script.write_text(keys)
    return subprocess.run([REPLAY, "--date", today, "--printer", os.devnull, str(script)],
                          cwd=directory, check=True, env=ENV, capture_output=True,
                          text=True).stdout


def counter_call(directory, permit, today):
    """The same request keyed in at a terminal: inspection menu C, posted at once and saved."""
    replay(directory, today, "IC" + permit + "<Enter>" + PHONE + "<Enter>" + COMMENT + "<Enter>PYY",
           "counter.keys")


def main():
    day = datetime.date.today()
    today = day.strftime("%m-%d-%Y")
    with tempfile.TemporaryDirectory(prefix="kivaro61-web-") as scratch:
        web_dir = pathlib.Path(scratch) / "web" / "data"
        counter_dir = pathlib.Path(scratch) / "counter" / "data"
        for directory in (web_dir, counter_dir):
            directory.parent.mkdir(parents=True)
            make_demo(directory, today)
            # A terminal in the inspection menu today, before the request: its entry moves the
            # calls scheduled for today into the call list.
            replay(directory, today, "I", "start.keys")

        server = Server(web_dir)
        try:
            permit, address = chosen_permit(server)
            browse(server, permit, address)
        finally:
            code = server.terminate()
        if code != 0:
            fail("the server ended with %d after SIGTERM" % code)
        log = "".join(server.log)
        for request in (" GET / 200 ", " GET /search 200 ", " GET /permit/%s 200 " % permit,
                        " POST /permit/%s/request 200 " % permit):
            if request not in log:
                fail("the log holds no line ..." + request + "...:\n" + log)
        if not log.rstrip().endswith("kivaro61-web: stopped"):
            fail("the server did not stop cleanly:\n" + log[-500:])

        counter_call(counter_dir, permit, today)
        for name in ("INSPCALL.FIL", None):
            web_file = web_dir / name if name else history_file(web_dir, permit)
            counter_file = counter_dir / name if name else history_file(counter_dir, permit)
            if web_file.read_bytes() != counter_file.read_bytes():
                fail("%s differs from menu C's:\n%r\n%r" % (web_file.name,
                                                             web_file.read_bytes()[-200:],
                                                             counter_file.read_bytes()[-200:]))
        line = ('"%s%s*","Inspection call. Call %s for appointment. %s"\r\n' %
                (permit, day.strftime("%m%d%y"), PHONE, COMMENT.replace('"', "~"))).encode()
        if not history_file(web_dir, permit).read_bytes().endswith(line):
            fail("the history file does not end with the call")

        shown = "#%s  %s  Inspection call. Call %s for" % (permit, day.strftime("%m-%d-%y"), PHONE)
        if shown not in replay(web_dir, today, "IV<snap>" + "M<snap>" * 12, "view.keys"):
            fail("the terminal's call list does not show " + shown)
    print("the permit page is in " + SCREENSHOT)


main()
