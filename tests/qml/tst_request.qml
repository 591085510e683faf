import QtQuick 2.15
import QtTest 1.15

// The request layer inside the real main window, against a server in the test process whose
// answers each case chooses: URLs, encodings, headers, the loading indicator, the envelope,
// unreadable replies, token renewal and the device-limit sign-out.
TestCase {
    id: testCase

    property var window: null
    property var stack: null
    property var probe: null
    property var toastDialog: null
    property var loadingDialog: null
    property string api: ""

    readonly property string okReply: "{\"ok\":true,\"result\":{\"value\":42}}"
    readonly property string expiredReply: "{\"ok\":false,\"error\":\"jwt: E_JWT_TOKEN_EXPIRED\",\"messages\":[\"expired\"]}"

    // The stack is found among the window's items; the notices, which are pop-ups, through the
    // probe page, which sees them by their ids.
    function member(name) {
        if (name === "toast")
            return toastDialog
        if (name === "dialogLoading")
            return loadingDialog
        for (var i = 0; i < window.contentItem.children.length; ++i) {
            if (window.contentItem.children[i].objectName === name)
                return window.contentItem.children[i]
        }
        return null
    }

    function texts(item, found) {
        if (item.text !== undefined && typeof item.text === "string" && item.text.length > 1)
            found.push(item.text)
        for (var i = 0; i < item.children.length; ++i)
            texts(item.children[i], found)
        return found
    }

    function toastText() {
        var toast = member("toast")
        return toast.visible ? texts(toast.contentLayout, []).join("|") : ""
    }

    function route(path) { return "/api/" + path }

    function lastRequest(path) {
        var list = testServer.requests(route(path))
        return list.length > 0 ? list[list.length - 1] : null
    }

    // Collects what the callbacks receive.
    function recorder() {
        var record = { successes: [], failures: [] }
        record.ok = function (result) { record.successes.push(result) }
        record.fail = function (status, response) { record.failures.push({ status: status, response: response }) }
        return record
    }

    function parameter(key, value) { return { key: key, value: value } }

    function showProbe() {
        if (stack.currentItem === probe && probe !== null)
            return
        // The session set-up pages come first; the probe is pushed over the sign-in page.
        tryVerify(function () { return stack.currentItem && stack.currentItem.swipeView !== undefined }, 5000)
        probe = stack.push(Qt.resolvedUrl("RequestProbe.qml"))
        verify(probe !== null)
        tryCompare(stack, "busy", false)
        toastDialog = probe.toastDialog
        loadingDialog = probe.loading
    }

    name: "Request"
    when: windowShown

    SignalSpy {
        id: unreachableSpy

        signalName: "serviceUnreachable"
    }

    function initTestCase() {
        verify(testServer.start())
        testSupport.redirectService(testServer.origin)
        api = testServer.origin + "/api/"
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        stack = member("appStack")
        verify(stack !== null)
        unreachableSpy.target = window
    }

    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function init() {
        showProbe()
        member("toast").close()
        member("dialogLoading").close()
        testServer.clearRequests()
        unreachableSpy.clear()
        testSupport.setRequestTimeout(30000)
        window.apiToken = ""
        window.isLogin = true
        window.userData = { systemRole: "officeMan", refreshToken: "refresh-0123456789abcdef", apiToken: "" }
    }

    function test_formParametersAreEncodedInOrder_data() {
        return [
            { tag: "plain", params: [["platform", "desktop"], ["os", "windows"]], body: "platform=desktop&os=windows" },
            { tag: "reserved", params: [["password", "a&b=c+d%e f"], ["name", "x"]],
              body: "password=a%26b%3Dc%2Bd%25e%20f&name=x" },
            { tag: "persian", params: [["fname", "علی"]], body: "fname=%D8%B9%D9%84%DB%8C" },
            { tag: "none", params: [], body: "" }
        ]
    }

    function test_formParametersAreEncodedInOrder(data) {
        testServer.addRoute(route("v1/form/echo"), 200, "application/json", okReply)
        var record = recorder()
        var params = []
        for (var i = 0; i < data.params.length; ++i)
            params.push(parameter(data.params[i][0], data.params[i][1]))
        probe.sendRequest("POST", "form/echo", record.ok, record.fail, params, false)
        tryCompare(record.successes, "length", 1)
        compare(record.successes[0].value, 42)
        var request = lastRequest("v1/form/echo")
        compare(request.method, "POST")
        compare(request.body, data.body)
        verify(request.headers["content-type"].indexOf("application/x-www-form-urlencoded") === 0)
        verify(request.headers["authorization"] === undefined, "no token, no Authorization header")
    }

    function test_jsonRequestsUseTheirVersionAndHeaders_data() {
        return [
            { tag: "v1", send: "sendJsonRequest", path: "v1/officeMan/finance/chargeMyWallet" },
            { tag: "v2", send: "sendJsonRequestV2", path: "v2/officeMan/propertyFiles/searchMyPropertyFiles" }
        ]
    }

    function test_jsonRequestsUseTheirVersionAndHeaders(data) {
        testServer.addRoute(route(data.path), 200, "application/json", okReply)
        window.apiToken = "access-token-1"
        var record = recorder()
        var routePath = data.path.substring(3)
        probe[data.send]("POST", routePath, record.ok, record.fail, { amount: 1000, note: "a&b" }, false)
        tryCompare(record.successes, "length", 1)
        var request = lastRequest(data.path)
        compare(JSON.parse(request.body), { amount: 1000, note: "a&b" })
        verify(request.headers["content-type"].indexOf("application/json") === 0)
        compare(request.headers["accept"], "application/json")
        compare(request.headers["authorization"], "Bearer access-token-1")
        compare(record.failures.length, 0)
    }

    function test_loadingIndicatorOnlyWithoutTheLastArgument_data() {
        return [
            { tag: "omitted", args: 5, shows: true },
            { tag: "false", args: 6, value: false, shows: false },
            { tag: "true", args: 6, value: true, shows: false }
        ]
    }

    function test_loadingIndicatorOnlyWithoutTheLastArgument(data) {
        testServer.addRoute(route("v1/slow"), 200, "application/json", okReply, 300)
        var loading = member("dialogLoading")
        var record = recorder()
        if (data.args === 5)
            probe.sendRequest("POST", "slow", record.ok, record.fail, [])
        else
            probe.sendRequest("POST", "slow", record.ok, record.fail, [], data.value)
        compare(loading.visible, data.shows)
        tryCompare(record.successes, "length", 1)
        compare(loading.visible, false)
    }

    function test_formRefusalShowsTheFirstMessageThenCallsBack_data() {
        return [
            { tag: "messages", reply: { ok: false, messages: ["اول", "دوم"], message: "تک" }, shown: "اول" },
            { tag: "message only", reply: { ok: false, message: "تک" }, shown: "تک" }
        ]
    }

    function test_formRefusalShowsTheFirstMessageThenCallsBack(data) {
        testServer.addRoute(route("v1/refuse"), 403, "application/json", JSON.stringify(data.reply))
        var record = recorder()
        probe.sendRequest("POST", "refuse", record.ok, record.fail, [], false)
        tryCompare(record.failures, "length", 1)
        compare(record.failures[0].status, 403)
        compare(record.failures[0].response.ok, false)
        compare(record.successes.length, 0)
        tryVerify(function () { return toastText().indexOf(data.shown) >= 0 })
        verify(toastText().indexOf("دوم") < 0)
    }

    function test_jsonRefusalToastsOnlyItsMessages_data() {
        return [
            { tag: "messages", reply: { ok: false, messages: ["رد شد"] }, shown: "رد شد" },
            { tag: "message only", reply: { ok: false, message: "پیام" }, shown: "" }
        ]
    }

    function test_jsonRefusalToastsOnlyItsMessages(data) {
        testServer.addRoute(route("v1/jsonRefuse"), 200, "application/json", JSON.stringify(data.reply))
        var record = recorder()
        probe.sendJsonRequest("POST", "jsonRefuse", record.ok, record.fail, {}, false)
        tryCompare(record.failures, "length", 1)
        compare(record.failures[0].status, 200)
        if (data.shown.length > 0) {
            tryVerify(function () { return toastText().indexOf(data.shown) >= 0 })
        } else {
            wait(50)
            compare(member("toast").visible, false)
        }
    }

    function test_unreadableRepliesShowTheSystemErrorAndCallNobody_data() {
        return [
            { tag: "html error page", status: 502, type: "text/html", body: "<html><body>Bad Gateway</body></html>" },
            { tag: "empty body", status: 200, type: "application/json", body: "" },
            { tag: "cut json", status: 200, type: "application/json", body: "{\"ok\":tr" },
            { tag: "dropped connection", drop: true, unanswered: true },
            { tag: "no network", closed: true, unanswered: true }
        ]
    }

    function test_unreadableRepliesShowTheSystemErrorAndCallNobody(data) {
        if (data.drop)
            testServer.addDroppedRoute(route("v1/broken"))
        else if (!data.closed)
            testServer.addRoute(route("v1/broken"), data.status, data.type, data.body)
        if (data.closed)
            testSupport.redirectService(testServer.closedOrigin())
        var record = recorder()
        var loading = member("dialogLoading")
        probe.sendRequest("POST", "broken", record.ok, record.fail, [])
        tryVerify(function () { return toastText().indexOf(probe.systemErrorText()) >= 0 }, 10000)
        testSupport.redirectService(testServer.origin)
        compare(record.successes.length, 0)
        compare(record.failures.length, 0)
        compare(loading.visible, false)
        compare(unreachableSpy.count, data.unanswered ? 1 : 0, "only a missing answer is announced")
    }

    // A service that takes the connection and never answers: the call is given up after the
    // time-out, like one to an unreachable service, and so is a token renewal; neither the late
    // answer nor the silence changes the session.
    function test_unansweredRequestsEndAfterTheTimeOut() {
        testSupport.setRequestTimeout(400)
        testServer.addRoute(route("v1/silent"), 200, "application/json", okReply, 2500)
        var loading = member("dialogLoading")
        var record = recorder()
        var sent = Date.now()
        probe.sendRequest("POST", "silent", record.ok, record.fail, [])
        verify(loading.visible)
        tryCompare(loading, "visible", false, 2000)
        verify(Date.now() - sent >= 350, "not before the time-out")
        verify(toastText().indexOf(probe.systemErrorText()) >= 0, toastText())
        compare(unreachableSpy.count, 1)

        member("toast").close()
        window.apiToken = "stale-access-token"
        testServer.addRoute(route("v1/getMe"), 200, "application/json", expiredReply)
        testServer.addRoute(route("v1/login/officeMan"), 200, "application/json",
                            JSON.stringify({ ok: true, result: { token: { token: "too-late-token" } } }), 2500)
        probe.sendRequest("POST", "getMe", record.ok, record.fail, [], false)
        tryCompare(unreachableSpy, "count", 2, 2000)
        verify(toastText().indexOf(probe.systemErrorText()) >= 0, toastText())
        compare(loading.visible, false)
        compare(window.isLogin, true, "silence is no reason to sign out")
        compare(probe.settings.boolValue("is_login", false), true)

        // The late answers find nobody waiting.
        tryVerify(function () { return testServer.requests(route("v1/login/officeMan")).length === 1 })
        wait(2500)
        compare(record.successes.length + record.failures.length, 0)
        compare(window.apiToken, "stale-access-token")
        compare(testServer.requests(route("v1/getMe")).length, 1, "the call is not repeated")
    }

    function test_answersStillReachTheWindowAfterTheCallingPageIsGone() {
        testServer.addRoute(route("v1/late"), 200, "application/json",
                            JSON.stringify({ ok: false, messages: ["دیر رسید"] }), 300)
        var leaving = stack.push(Qt.resolvedUrl("RequestProbe.qml"))
        tryCompare(stack, "busy", false)
        var record = recorder()
        leaving.sendRequest("POST", "late", record.ok, record.fail, [])
        verify(member("dialogLoading").visible)
        stack.pop()
        tryCompare(stack, "busy", false)
        wait(0)
        tryVerify(function () { return toastText().indexOf("دیر رسید") >= 0 })
        compare(member("dialogLoading").visible, false)
        compare(record.failures.length, 1)
    }

    function test_throwingCallbackIsReportedAsSystemError() {
        testServer.addRoute(route("v1/fine"), 200, "application/json", okReply)
        var calls = 0
        probe.sendJsonRequest("POST", "fine", function () { ++calls; throw new Error("page fault") }, function () {}, {}, false)
        tryVerify(function () { return toastText().indexOf(probe.systemErrorText()) >= 0 })
        compare(calls, 1)
    }

    function test_expiredTokenIsRenewedOnceAndTheCallRepeated() {
        testServer.addRoute(route("v1/officeMan/office/getMyOffice"), 200, "application/json", expiredReply)
        // The renewal answers late, so the first call is known to have arrived before the service
        // starts accepting the new token.
        testServer.addRoute(route("v1/login/officeMan"), 200, "application/json",
                            JSON.stringify({ ok: true, result: { token: { token: "renewed-access-token" } } }), 300)
        window.apiToken = "stale-access-token"
        window.userData.apiToken = "stale-access-token"
        var record = recorder()
        probe.sendRequest("POST", "officeMan/office/getMyOffice", record.ok, record.fail,
                          [parameter("page", 1)], false)
        tryVerify(function () { return testServer.requests(route("v1/officeMan/office/getMyOffice")).length === 1 })
        testServer.addRoute(route("v1/officeMan/office/getMyOffice"), 200, "application/json", okReply)
        tryCompare(record.successes, "length", 1, 5000)
        compare(record.failures.length, 0)

        var refreshes = testServer.requests(route("v1/login/officeMan"))
        compare(refreshes.length, 1)
        var refresh = refreshes[0]
        compare(refresh.headers["refreshtoken"], "refresh-0123456789abcdef")
        verify(refresh.headers["content-type"].indexOf("application/x-www-form-urlencoded") === 0)
        verify(refresh.headers["authorization"] === undefined)
        var keys = refresh.body.split("&").map(function (pair) { return pair.split("=")[0] })
        compare(keys, ["platform", "os", "deviceId", "osVersion", "appVersion"])
        verify(refresh.body.indexOf("platform=desktop&os=" + Qt.platform.os) === 0)
        verify(refresh.body.indexOf("appVersion=" + Qt.application.version) > 0)

        var calls = testServer.requests(route("v1/officeMan/office/getMyOffice"))
        compare(calls.length, 2)
        compare(calls[0].headers["authorization"], "Bearer stale-access-token")
        compare(calls[1].headers["authorization"], "Bearer renewed-access-token")
        compare(calls[1].body, calls[0].body)
        compare(window.apiToken, "renewed-access-token")
        compare(window.userData.apiToken, "renewed-access-token")
        compare(probe.settings.value("user_data", {}).apiToken, "renewed-access-token")
        compare(member("toast").visible, false, "an expired token is no news to the user")
    }

    function test_repeatedExpiryIsAFailureNotALoop() {
        testServer.addRoute(route("v1/notes/searchMyNotes"), 200, "application/json", expiredReply)
        testServer.addRoute(route("v1/login/officeMan"), 200, "application/json",
                            JSON.stringify({ ok: true, result: { token: { token: "still-refused-token" } } }))
        var record = recorder()
        probe.sendJsonRequest("POST", "notes/searchMyNotes", record.ok, record.fail, { page: 1 }, false)
        tryCompare(record.failures, "length", 1, 5000)
        compare(testServer.requests(route("v1/login/officeMan")).length, 1)
        compare(testServer.requests(route("v1/notes/searchMyNotes")).length, 2)
        compare(record.successes.length, 0)
    }

    function test_refusedRenewalKeepsTheSessionAndDropsTheCall() {
        testServer.addRoute(route("v1/getMe"), 200, "application/json", expiredReply)
        testServer.addRoute(route("v1/login/officeMan"), 200, "application/json",
                            JSON.stringify({ ok: false, message: "نشست معتبر نیست" }))
        var record = recorder()
        probe.sendRequest("POST", "getMe", record.ok, record.fail, [], false)
        tryVerify(function () { return toastText().indexOf("نشست معتبر نیست") >= 0 })
        wait(100)
        compare(testServer.requests(route("v1/getMe")).length, 1)
        compare(record.successes.length + record.failures.length, 0)
        compare(window.isLogin, true)
        verify(stack.currentItem === probe)
    }

    function test_unreadableRenewalSignsOutForTheNextStart() {
        testServer.addRoute(route("v1/getMe"), 200, "application/json", expiredReply)
        testServer.addRoute(route("v1/login/officeMan"), 500, "text/html", "<html>Internal Server Error</html>")
        probe.sendRequest("POST", "getMe", function () {}, function () {}, [], false)
        tryVerify(function () { return toastText().indexOf("خطایی در اجرای برنامه بوجود آمد") >= 0 })
        compare(window.isLogin, false)
        compare(probe.settings.boolValue("is_login", true), false)
        verify(stack.currentItem === probe, "the user stays where he is")
        compare(member("dialogLoading").visible, false)
    }

    function test_deviceLimitSignsOutToTheSignInPage() {
        testServer.addRoute(route("v1/employee/finance/getMyWallet"), 200, "application/json", expiredReply)
        testServer.addRoute(route("v1/login/employee"), 200, "application/json",
                            JSON.stringify({ ok: false, codeKey: "DEVICE_LIMIT_REACHED",
                                             messages: ["تعداد دستگاه‌ها به حد مجاز رسیده است"] }))
        window.userData = { systemRole: "employee", refreshToken: "refresh-of-an-adviser", apiToken: "old" }
        window.apiToken = "old"
        var settings = probe.settings
        stack.push(Qt.resolvedUrl("RequestProbe.qml"))
        tryCompare(stack, "depth", 3)
        var record = recorder()
        stack.currentItem.sendRequest("POST", "employee/finance/getMyWallet", record.ok, record.fail, [], false)
        tryVerify(function () { return toastText().indexOf("تعداد دستگاه‌ها به حد مجاز رسیده است") >= 0 })
        compare(window.isLogin, false)
        compare(settings.boolValue("is_login", true), false)
        // Back to a single page: the splash page, which forwards to the sign-in.
        tryCompare(stack, "depth", 1)
        tryVerify(function () { return stack.currentItem.swipeView !== undefined }, 5000)
        compare(stack.depth, 1)
        compare(record.successes.length + record.failures.length, 0)
        probe = null
    }

    function test_secretsAreMaskedInTheLog() {
        var form = [parameter("username", "09121234567"), parameter("password", "p&ss=word"),
                    parameter("verificationCode", "8642"), parameter("platform", "desktop")]
        var logged = probe.maskedFormText(form)
        verify(logged.indexOf("p&ss") < 0 && logged.indexOf("p%26ss") < 0, logged)
        verify(logged.indexOf("8642") < 0, logged)
        verify(logged.indexOf("username=09121234567") === 0, logged)
        verify(logged.indexOf("&platform=desktop") > 0, logged)
        compare(logged.split("&").length, 4)

        var reply = JSON.stringify({ ok: true, result: { token: { token: "eyJhbGciOiJIUzI1NiJ9.secret-part.sig",
                                                                 refreshToken: "refresh-secret-value-0001" },
                                                        user: { fname: "علی" } } })
        var maskedReply = probe.maskJsonText(reply)
        verify(maskedReply.indexOf("secret-part") < 0, maskedReply)
        verify(maskedReply.indexOf("refresh-secret") < 0, maskedReply)
        verify(maskedReply.indexOf("علی") > 0, maskedReply)
        compare(JSON.parse(maskedReply).result.token.token, probe.mask("eyJhbGciOiJIUzI1NiJ9.secret-part.sig"))

        var body = JSON.stringify({ userId: "u1", newPassword: "a-long-new-password-2024", rePassword: "n3w" })
        var maskedBody = probe.maskJsonText(body)
        verify(maskedBody.indexOf("n3w") < 0 && maskedBody.indexOf("2024") < 0, "no part of a password is kept")
        compare(JSON.parse(maskedBody).userId, "u1")
        compare(probe.maskJsonText("<html>not json</html>"), "<html>not json</html>")
        compare(probe.mask(""), "")
        verify(probe.mask("short") !== "short")
    }
}
