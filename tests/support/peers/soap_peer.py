"""Partner SOAP service peer for the client tests: spyne on 127.0.0.1 and a free port.

Usage: soap_peer.py WSDL LOG [--user U --password P] [--tls DIR]
Prints "PORT <n>" once it listens. With --tls it speaks HTTPS and requires a client certificate:
it writes into DIR a CA (ca.pem) that signed its own certificate and the client's, the client's
certificate with its key (client.pem) and the same as PKCS#12 (client.p12, password "p12 parola"). GET ...?wsdl answers the WSDL kept with the client. Every
POST is checked the way the partner would: the SOAPAction header, basic authentication (401
when --user is given and the request's credentials differ), the body element against the
schema of the WSDL (element, order and qualification of its children), and XMLDATA as Base64
in lines of 76 characters ended by CR LF. One JSON line per request goes to LOG.

What it answers depends on the decoded package, an XML text whose root carries
senaryo="..." (default: success) and metin="..." (the partner's text):
  DATA_ERROR, WRONG_XML_TYPE, XML_EMPTY_OR_NULL, XML_TYPE_EMPTY_OR_NULL: the partner's fault
  ADSIZ: partner fault without Name; METINSIZ: without Text; BILINMEYEN: an unknown Name
  DETAYSIZ: a SOAP fault without the partner's detail; HTTP500: status 500 with an HTML page
  ICERIKLI: success with content in the response; YAVAS: success after bekle="seconds"
"""
import argparse
import base64
import io
import json
import re
import sys
import threading
import time
from socketserver import ThreadingMixIn
from wsgiref.simple_server import WSGIRequestHandler, WSGIServer, make_server

from lxml import etree
from spyne import Application, ComplexModel, ServiceBase, Unicode, rpc
from spyne.model.fault import Fault
from spyne.protocol.soap import Soap11
from spyne.server.wsgi import WsgiApplication

from peerutil import announce_and_serve

RFC = "urn:sap-com:document:sap:rfc:functions"
SOAP_ACTION = "http://sap.com/xi/WebService/soap1.1"
SOAP_ENV = "http://schemas.xmlsoap.org/soap/envelope/"
PARTNER_FAULTS = ("DATA_ERROR", "WRONG_XML_TYPE", "XML_EMPTY_OR_NULL", "XML_TYPE_EMPTY_OR_NULL")

log_lock = threading.Lock()


class Request(ComplexModel):
    __namespace__ = RFC
    __type_name__ = "_-FTR_-IEI_FM_01_01"
    _type_info = [("CB", Unicode), ("XMLDATA", Unicode), ("XMLTYPE", Unicode)]


class Response(ComplexModel):
    __namespace__ = RFC
    __type_name__ = "_-FTR_-IEI_FM_01_01Response"
    _type_info = []


def base64_lines_ok(text):
    lines = text.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
        if lines and len(lines[-1]) != 76:
            return False  # a break after a short last line
    elif lines and len(lines[-1]) == 76:
        return False  # a full last line must end with CR LF
    if "\n" in text.replace("\r\n", "") or "\r" in text.replace("\r\n", ""):
        return False
    return all(len(l) == 76 for l in lines[:-1]) and len(lines[-1]) <= 76


def partner_fault(name, text, with_name=True, with_text=True):
    exc = etree.Element("{%s}_-FTR_-IEI_FM_01_01.Exception" % RFC, nsmap={"n0": RFC})
    if with_name:
        etree.SubElement(exc, "Name").text = name
    if with_text:
        etree.SubElement(exc, "Text").text = text
    message = etree.SubElement(exc, "Message")
    etree.SubElement(message, "ID").text = "ZFTR"
    etree.SubElement(message, "Number").text = "001"
    return Fault(faultcode="Server", faultstring="Partner hatası", detail=exc)


def make_service(schema, log_path):
    class Service(ServiceBase):
        @rpc(Request, _returns=Response, _body_style="bare",
             _in_message_name="_-FTR_-IEI_FM_01_01",
             _out_message_name="_-FTR_-IEI_FM_01_01Response",
             _operation_name="SI_FTR_KV_2_MP2_XmlData_OUT")
        def SI_FTR_KV_2_MP2_XmlData_OUT(ctx, request):
            body = ctx.in_body_doc
            entry = ctx.transport.req_env["peer.entry"]
            entry["valid"] = schema.validate(etree.ElementTree(body))
            entry["schema_error"] = str(schema.error_log.last_error or "")
            if not entry["valid"]:
                raise Fault(faultcode="Client", faultstring="Şema hatası: " + entry["schema_error"])
            xmldata = request.XMLDATA or ""
            # An XML reader turns CR LF into LF: the line breaks are checked on the raw bytes.
            raw = re.search(rb"<XMLDATA>([^<]*)</XMLDATA>", ctx.transport.req_env["peer.raw"])
            raw_text = raw.group(1).decode("ascii") if raw else ""
            entry.update(cb=request.CB, xmltype=request.XMLTYPE, xmldata=raw_text,
                         lines_ok=base64_lines_ok(raw_text))
            if not entry["lines_ok"]:
                raise Fault(faultcode="Client", faultstring="Base64 satırları hatalı")
            payload = base64.b64decode(raw_text.replace("\r\n", ""), validate=True)
            entry["payload"] = payload.decode("utf-8")
            root = etree.fromstring(payload)
            scenario = root.get("senaryo", "")
            text = root.get("metin", "")
            if scenario in PARTNER_FAULTS:
                raise partner_fault(scenario, text)
            if scenario == "ADSIZ":
                raise partner_fault("", text, with_name=False)
            if scenario == "METINSIZ":
                raise partner_fault("WRONG_XML_TYPE", "", with_text=False)
            if scenario == "BILINMEYEN":
                raise partner_fault("OTHER_ERROR", text)
            if scenario == "DETAYSIZ":
                raise Fault(faultcode="Server", faultstring=text or "Sunucu hatası")
            if scenario == "YAVAS":
                time.sleep(float(root.get("bekle", "2")))
            return Response()

    return Service


def make_tls_context(folder):
    import datetime
    import os
    import ssl

    from cryptography import x509
    from cryptography.hazmat.primitives import hashes, serialization
    from cryptography.hazmat.primitives.asymmetric import ec
    from cryptography.hazmat.primitives.serialization import pkcs12
    from cryptography.x509.oid import NameOID
    import ipaddress

    now = datetime.datetime.utcnow()

    def issue(subject_cn, issuer_key, issuer_name, key, ca=False, san=None):
        name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, subject_cn)])
        builder = (x509.CertificateBuilder().subject_name(name)
                   .issuer_name(issuer_name or name).public_key(key.public_key())
                   .serial_number(x509.random_serial_number())
                   .not_valid_before(now - datetime.timedelta(days=1))
                   .not_valid_after(now + datetime.timedelta(days=2))
                   .add_extension(x509.BasicConstraints(ca=ca, path_length=None), critical=True))
        if san:
            builder = builder.add_extension(x509.SubjectAlternativeName(san), critical=False)
        return builder.sign(issuer_key, hashes.SHA256())

    def pem(obj):
        return obj.public_bytes(serialization.Encoding.PEM)

    def key_pem(key):
        return key.private_bytes(serialization.Encoding.PEM,
                                 serialization.PrivateFormat.PKCS8,
                                 serialization.NoEncryption())

    ca_key = ec.generate_private_key(ec.SECP256R1())
    ca = issue("Oravik Test CA", ca_key, None, ca_key, ca=True)
    server_key = ec.generate_private_key(ec.SECP256R1())
    server = issue("127.0.0.1", ca_key, ca.subject, server_key,
                   san=[x509.IPAddress(ipaddress.ip_address("127.0.0.1"))])
    client_key = ec.generate_private_key(ec.SECP256R1())
    client = issue("oravik-istemci", ca_key, ca.subject, client_key)
    files = {"ca.pem": pem(ca), "server.pem": pem(server) + key_pem(server_key),
             "client.pem": pem(client) + key_pem(client_key),
             "client.p12": pkcs12.serialize_key_and_certificates(
                 b"oravik-istemci", client_key, client, [ca],
                 serialization.BestAvailableEncryption(b"p12 parola"))}
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(folder, "server.pem"))
    context.load_verify_locations(os.path.join(folder, "ca.pem"))
    context.verify_mode = ssl.CERT_REQUIRED
    return context


class QuietHandler(WSGIRequestHandler):
    def log_message(self, *args):
        pass


class ThreadingServer(ThreadingMixIn, WSGIServer):
    daemon_threads = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("wsdl")
    parser.add_argument("log")
    parser.add_argument("--user")
    parser.add_argument("--password", default="")
    parser.add_argument("--tls")
    args = parser.parse_args()

    wsdl_tree = etree.parse(args.wsdl)
    xsd = wsdl_tree.find(".//{http://www.w3.org/2001/XMLSchema}schema")
    schema = etree.XMLSchema(etree.ElementTree(etree.fromstring(etree.tostring(xsd))))

    app = Application([make_service(schema, args.log)], tns=RFC,
                      in_protocol=Soap11(), out_protocol=Soap11())
    spyne_app = WsgiApplication(app)
    expected_auth = None
    if args.user is not None:
        expected_auth = "Basic " + base64.b64encode(
            ("%s:%s" % (args.user, args.password)).encode("utf-8")).decode("ascii")

    def application(environ, start_response):
        if environ["REQUEST_METHOD"] == "GET" and "wsdl" in environ.get("QUERY_STRING", ""):
            text = etree.tostring(wsdl_tree, encoding="UTF-8", xml_declaration=True)
            start_response("200 OK", [("Content-Type", "text/xml; charset=utf-8")])
            return [text]
        length = int(environ.get("CONTENT_LENGTH") or 0)
        raw = environ["wsgi.input"].read(length)
        auth = environ.get("HTTP_AUTHORIZATION")
        entry = {"soapaction": environ.get("HTTP_SOAPACTION"), "auth": auth,
                 "content_type": environ.get("CONTENT_TYPE"), "path": environ.get("PATH_INFO")}
        try:
            if expected_auth is not None and auth != expected_auth:
                entry["answer"] = 401
                start_response("401 Unauthorized",
                               [("WWW-Authenticate", 'Basic realm="XISOAPApps"'),
                                ("Content-Type", "text/html")])
                return [b"<html><body>401 Unauthorized</body></html>"]
            if entry["soapaction"] != '"%s"' % SOAP_ACTION:
                entry["answer"] = 400
                start_response("400 Bad Request", [("Content-Type", "text/plain")])
                return [b"wrong SOAPAction"]
            # The HTML 500 answer needs the package before spyne sees the request.
            try:
                env = etree.fromstring(raw)
                data = env.find(".//XMLDATA")
                root = etree.fromstring(base64.b64decode("".join(data.text.split())))
                if root.get("senaryo") == "HTTP500":
                    entry["answer"] = 500
                    start_response("500 Internal Server Error", [("Content-Type", "text/html")])
                    return [b"<html><body><h1>500 Internal Server Error</h1></body></html>"]
                if root.get("senaryo") == "ICERIKLI":
                    entry["answer"] = 200
                    start_response("200 OK", [("Content-Type", "text/xml")])
                    return [b'<?xml version="1.0"?><anything><at>all</at></anything>']
            except Exception:
                pass
            environ["wsgi.input"] = io.BytesIO(raw)
            environ["peer.entry"] = entry
            environ["peer.raw"] = raw
            return spyne_app(environ, start_response)
        finally:
            with log_lock, open(args.log, "a", encoding="utf-8") as log:
                log.write(json.dumps(entry, ensure_ascii=False) + "\n")

    server = make_server("127.0.0.1", 0, application, server_class=ThreadingServer,
                         handler_class=QuietHandler)
    if args.tls:
        server.socket = make_tls_context(args.tls).wrap_socket(server.socket, server_side=True)
    announce_and_serve(server, server.server_port)


if __name__ == "__main__":
    sys.exit(main())
