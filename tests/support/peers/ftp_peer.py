"""FTP peer for the client tests: a pyftpdlib server on 127.0.0.1 and a free port.

Usage: ftp_peer.py ROOT [--stor-reply CODE]
Prints "PORT <n>" once it listens. Users: "oravik"/"gizli" may do everything, "okur"/"okur"
may upload and list but not delete; anonymous may do everything too. With --stor-reply the
server confirms a finished STOR with CODE instead of 226.
"""
import argparse
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

from peerutil import announce_and_serve


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("--stor-reply", type=int, default=226)
    args = parser.parse_args()

    authorizer = DummyAuthorizer()
    authorizer.add_user("oravik", "gizli", args.root, perm="elradfmwMT")
    authorizer.add_user("okur", "okur", args.root, perm="elrw")
    authorizer.add_anonymous(args.root, perm="elradfmwMT")

    class Handler(FTPHandler):
        stor_reply = args.stor_reply

        _in_stor = False

        def pre_process_command(self, line, cmd, arg):
            self._in_stor = cmd == "STOR"
            return super().pre_process_command(line, cmd, arg)

        def respond(self, resp, logfun=None):
            if self._in_stor and resp.startswith("226") and self.stor_reply != 226:
                resp = "%d Dosya alindi." % self.stor_reply
            if logfun is None:
                return super().respond(resp)
            return super().respond(resp, logfun)

    Handler.authorizer = authorizer
    Handler.auth_failed_timeout = 0
    Handler.passive_ports = None
    Handler.permit_foreign_addresses = False
    server = FTPServer(("127.0.0.1", 0), Handler)
    announce_and_serve(server, server.socket.getsockname()[1])


if __name__ == "__main__":
    sys.exit(main())
