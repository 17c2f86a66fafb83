-- wrk script: POSTs the form body in the environment variable KOERPER.
wrk.method = "POST"
wrk.body = os.getenv("KOERPER")
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
