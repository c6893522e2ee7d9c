// The live-training room server: `node main.mjs PORT LIFETIME [--redis ADDRESS]`. Port 0 picks a
// free one. It prints "listening 127.0.0.1:PORT pid N" and a line per meeting event, and exits
// when standard input closes or LIFETIME seconds have passed. With --redis, processes share the
// meetings through that Redis server; each advertises its own address.
import net from "node:net";
import { Server, matchMaker, ServerError } from "@colyseus/core";
import { WebSocketTransport } from "@colyseus/ws-transport";
import { RedisPresence } from "@colyseus/redis-presence";
import { RedisDriver } from "@colyseus/redis-driver";
import { MeetingRoom, claimMeetingId, limits, log, releaseMeetingId, useSharedPresence } from "./meeting_room.mjs";
import { LocalPresence } from "@colyseus/core";

function usage(problem) {
  process.stderr.write(`${problem}\nusage: main.mjs PORT LIFETIME [--redis HOST:PORT]\n`);
  process.exit(2);
}

function parseArguments(argv) {
  const [portText, lifetimeText, ...rest] = argv;
  const port = Number(portText), lifetime = Number(lifetimeText);
  if (!Number.isInteger(port) || port < 0 || port > 65535) usage("PORT is a whole number from 0 to 65535");
  if (!Number.isFinite(lifetime) || lifetime <= 0) usage("LIFETIME is a number of seconds above 0");
  let redis = null;
  if (rest.length) {
    if (rest.length !== 2 || rest[0] !== "--redis") usage("unexpected arguments");
    redis = rest[1];
  }
  return { port, lifetime, redis };
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once("error", reject);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

const options = parseArguments(process.argv.slice(2));
const port = options.port || (await freePort());
const address = `127.0.0.1:${port}`;
const presence = options.redis ? new RedisPresence(`redis://${options.redis}`) : new LocalPresence();
useSharedPresence(presence);

const server = new Server({
  transport: new WebSocketTransport({ maxPayload: limits.payload }),
  presence,
  driver: options.redis ? new RedisDriver(`redis://${options.redis}`) : undefined,
  publicAddress: address,
  greet: false,
  gracefullyShutdown: false,
  // The clients' first question: is the server there?
  express: (app) => app.get("/hello", (_req, res) => res.json({ server: "rostrava-rooms" })),
});
server.define("meeting", MeetingRoom);

// Meetings are created and joined by ID only: no listing, no join-any.
matchMaker.controller.exposedMethods = ["create", "joinById"];
const invoke = matchMaker.controller.invokeMethod.bind(matchMaker.controller);
matchMaker.controller.invokeMethod = async (method, roomName, clientOptions, authOptions) => {
  if (method === "joinById") {
    const listing = await matchMaker.driver.findOne({ roomId: roomName });
    if (listing?.metadata?.closed) throw new ServerError(403, `meeting "${roomName}" is closed`);
    return invoke(method, roomName, clientOptions, authOptions);
  }
  if (method !== "create") return invoke(method, roomName, clientOptions, authOptions);
  await claimMeetingId(clientOptions?.id);
  try {
    return await invoke(method, roomName, clientOptions, authOptions);
  } catch (e) {
    await releaseMeetingId(clientOptions.id);
    throw e;
  }
};

let stopping = false;
async function stop() {
  if (stopping) return;
  stopping = true;
  log("stopping");
  const force = setTimeout(() => process.exit(0), 3000);
  force.unref();
  try { await server.gracefullyShutdown(false); } catch { /* exiting anyway */ }
  process.exit(0);
}

await server.listen(port, "127.0.0.1");
log(`listening ${address} pid ${process.pid}`);
process.stdin.on("end", stop);
process.stdin.on("close", stop);
process.stdin.resume();
setTimeout(stop, options.lifetime * 1000).unref();
