"""What every test peer does once it listens: tell the test its port, then serve."""


def print_port(port):
    print("PORT %d" % port, flush=True)


def announce_and_serve(server, port):
    print_port(port)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
