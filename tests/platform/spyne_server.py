"""A small SOAP service for the client's tests: prints its port, then serves.

Each operation echoes what arrived, with a prefix, so that a test can tell an
argument that arrived from one the server read as missing.
"""
import logging
import os
import sys
import threading
from wsgiref.simple_server import WSGIRequestHandler, make_server

from spyne import Application, Fault, ServiceBase, Unicode, rpc
from spyne.protocol.soap import Soap11
from spyne.server.wsgi import WsgiApplication


def shown(value):
    return "<missing>" if value is None else value


class Echo(ServiceBase):
    @rpc(Unicode, _returns=Unicode)
    def request(ctx, message):
        return "echo:" + shown(message)

    @rpc(Unicode, Unicode, _returns=Unicode)
    def requestRemote(ctx, code, message):
        return "remote:" + shown(code) + "|" + shown(message)

    @rpc(Unicode, _returns=Unicode)
    def requestFault(ctx, message):
        raise Fault(faultcode="Server", faultstring=message)

    @rpc(Unicode, _returns=Unicode, _body_style="bare")
    def requestBare(ctx, message):
        return "bare:" + shown(message)


class Quiet(WSGIRequestHandler):
    def log_message(self, *args):
        pass


def main():
    logging.getLogger("spyne").setLevel(logging.CRITICAL)  # faults are expected here
    app = Application([Echo], tns="urn:tendwell:test", in_protocol=Soap11(validator="lxml"),
                      out_protocol=Soap11())
    server = make_server("127.0.0.1", 0, WsgiApplication(app), handler_class=Quiet)
    print(server.server_port, flush=True)
    # The test holds our standard input open; when it ends, however it ends, so do we.
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
