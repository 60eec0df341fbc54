"""What every test peer does once it listens: tell the test its port, then serve."""


def announce_and_serve(server, port):
    print("PORT %d" % port, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
