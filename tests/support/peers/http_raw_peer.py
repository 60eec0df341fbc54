"""A raw HTTP/1.1 peer for the SOAP client's transport tests, on 127.0.0.1 and a free port.

Usage: http_raw_peer.py MODE LOG [--once]
Prints "PORT <n>" once it listens. Serves one connection at a time; for each request it reads
the header and the body its Content-Length gives, appends "POST <body bytes>" to LOG, then
answers as MODE says. --once: exits after the first request (a peer that stopped).
  close          closes without answering
  half-status    "HTTP/1.1 20" and closes
  cut-headers    a status line and half a header, closes
  cut-body       200 with Content-Length 100 and 10 bytes of body, closes
  cut-error      500 with Content-Length 100 and 10 bytes of body, closes
  chunked        200 with a chunked body "<ok>gelen yanıt</ok>"
  chunked-fault  500 with a chunked SOAP fault
  continue       "100 Continue", then 200 with a body "<ok/>"
  not-http       a line that is no HTTP status line
  silent         keeps the connection open and never answers
  slow           answers 200 "<ok/>" after 1.5 s
"""
import socket
import sys
import time

from peerutil import print_port

FAULT = (b'<?xml version="1.0" encoding="utf-8"?>'
         b'<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>'
         b'<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Paket reddedildi</faultstring>'
         b'</soap:Fault></soap:Body></soap:Envelope>')


def chunked(body, size=7):
    out = b""
    for i in range(0, len(body), size):
        part = body[i:i + size]
        out += b"%x\r\n" % len(part) + part + b"\r\n"
    return out + b"0\r\n\r\n"


def read_request(conn):
    data = b""
    while b"\r\n\r\n" not in data:
        more = conn.recv(65536)
        if not more:
            return None
        data += more
    head, _, body = data.partition(b"\r\n\r\n")
    length = 0
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value.strip())
    while len(body) < length:
        more = conn.recv(65536)
        if not more:
            break
        body += more
    return head.split(b"\r\n")[0], body


def answer(conn, mode):
    if mode == "close":
        return
    if mode == "half-status":
        conn.sendall(b"HTTP/1.1 20")
    elif mode == "cut-headers":
        conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Ty")
    elif mode == "cut-body":
        conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n<ok>12345")
    elif mode == "cut-error":
        conn.sendall(b"HTTP/1.1 500 Internal Server Error\r\nContent-Length: 100\r\n\r\n<err>12345")
    elif mode == "chunked":
        conn.sendall(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" +
                     chunked("<ok>gelen yanıt</ok>".encode("utf-8")))
    elif mode == "chunked-fault":
        conn.sendall(b"HTTP/1.1 500 Internal Server Error\r\nContent-Type: text/xml\r\n"
                     b"Transfer-Encoding: chunked\r\n\r\n" + chunked(FAULT, 50))
    elif mode == "continue":
        conn.sendall(b"HTTP/1.1 100 Continue\r\n\r\n")
        time.sleep(0.1)
        conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n<ok/>")
    elif mode == "not-http":
        conn.sendall(b"220 ftp.example ready\r\n\r\n")
    elif mode == "silent":
        time.sleep(30)
    elif mode == "slow":
        time.sleep(1.5)
        conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n<ok/>")


def main():
    mode, log = sys.argv[1], sys.argv[2]
    once = "--once" in sys.argv[3:]
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(8)
    print_port(server.getsockname()[1])
    while True:
        conn, _ = server.accept()
        with conn:
            request = read_request(conn)
            if request is None:
                continue
            line, body = request
            with open(log, "a") as f:
                f.write("%s %d\n" % (line.split(b" ")[0].decode("ascii", "replace"), len(body)))
            answer(conn, mode)
        if once:
            server.close()
            return


if __name__ == "__main__":
    main()
