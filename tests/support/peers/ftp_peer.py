"""FTP peer for the client tests: a pyftpdlib server on 127.0.0.1 and a free port.

Usage: ftp_peer.py ROOT [--stor-reply CODE] [--stor-reset] [--echo-password]
                   [--pasv-address ADDR --pasv-port PORT]
Prints "PORT <n>" once it listens. Users: "oravik"/"gizli" may do everything, "okur"/"okur"
may upload and list but not delete, "k1"/"1" and "k2"/"12" have short passwords; anonymous
may do everything too. With --stor-reply the server confirms a finished STOR with CODE
instead of 226. With --stor-reset the server opens the data connection of a STOR and then
resets the control and data connections (a line that breaks in the middle of a transfer).
With --echo-password the replies to PASS repeat the password, in a multi-line reply when
accepted. With --pasv-address the PASV reply names ADDR (the server still listens on
127.0.0.1) and EPSV is refused, with --pasv-port always on PORT.
"""
import argparse
import socket
import struct
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

from peerutil import announce_and_serve


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("--stor-reply", type=int, default=226)
    parser.add_argument("--stor-reset", action="store_true")
    parser.add_argument("--echo-password", action="store_true")
    parser.add_argument("--pasv-address")
    parser.add_argument("--pasv-port", type=int)
    args = parser.parse_args()

    authorizer = DummyAuthorizer()
    authorizer.add_user("oravik", "gizli", args.root, perm="elradfmwMT")
    authorizer.add_user("okur", "okur", args.root, perm="elrw")
    authorizer.add_user("k1", "1", args.root, perm="elradfmwMT")
    authorizer.add_user("k2", "12", args.root, perm="elradfmwMT")
    authorizer.add_anonymous(args.root, perm="elradfmwMT")

    class Handler(FTPHandler):
        stor_reply = args.stor_reply

        _in_stor = False
        _password = None

        def pre_process_command(self, line, cmd, arg):
            self._in_stor = cmd == "STOR"
            self._password = arg if cmd == "PASS" else None
            return super().pre_process_command(line, cmd, arg)

        def ftp_STOR(self, file, mode="w"):
            if not args.stor_reset:
                return super().ftp_STOR(file, mode)
            # Announce the transfer, take nothing, and break both connections a moment later.
            self.respond("125 Data connection already open. Transfer starting.")
            self.ioloop.call_later(0.3, self._reset)
            return None

        def ftp_EPSV(self, line):
            if args.pasv_address:  # so that the client asks with PASV, whose reply names it
                self.respond("502 EPSV desteklenmiyor.")
                return None
            return super().ftp_EPSV(line)

        def _reset(self):
            linger = struct.pack("ii", 1, 0)  # close with RST, not FIN
            for channel in (self.data_channel, self):
                if channel is not None and channel.socket is not None:
                    try:
                        channel.socket.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, linger)
                    except OSError:
                        pass
                    channel.close()

        def respond(self, resp, logfun=None):
            if self._in_stor and resp.startswith("226") and self.stor_reply != 226:
                resp = "%d Dosya alindi." % self.stor_reply
            if args.echo_password and self._password is not None:
                if resp.startswith("230"):
                    resp = "230-Sifre %s kabul edildi.\r\n230 %s" % (self._password, resp[4:])
                elif resp.startswith("530"):
                    resp = "530 Sifre %s yanlis." % self._password
            if logfun is None:
                return super().respond(resp)
            return super().respond(resp, logfun)

    Handler.authorizer = authorizer
    Handler.auth_failed_timeout = 0
    Handler.passive_ports = [args.pasv_port] if args.pasv_port else None
    Handler.masquerade_address = args.pasv_address
    Handler.permit_foreign_addresses = False
    server = FTPServer(("127.0.0.1", 0), Handler)
    announce_and_serve(server, server.socket.getsockname()[1])


if __name__ == "__main__":
    sys.exit(main())
