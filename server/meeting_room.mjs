// A meeting: a messages-only room named by its meeting ID. Members are numbered 1.. in join order
// and never renumbered; the master is the creator, then the lowest member left. Every message is
// checked for its shape and its sender's rights before it reaches anyone; what does not pass is
// dropped and logged, and the room goes on.
import { Room, ServerError } from "@colyseus/core";
import { Packr } from "msgpackr";

export const limits = {
  payload: 64 * 1024,
  messagesPerSecond: 200,
  spawnsPerMember: 4,
  nameLength: 64,
  properties: 32,
  members: 6,
  voiceFrame: 4096,
};

const idPattern = /^[A-Za-z0-9_-]{1,32}$/;
const packr = new Packr({ useRecords: false });

// Meeting IDs are claimed in the shared store before matchmaking picks the process that makes
// the room, so every process refuses a duplicate with 409.
let sharedPresence = null;
export function useSharedPresence(presence) { sharedPresence = presence; }
const claimKey = (id) => `rostrava:meeting:${id}`;

export async function claimMeetingId(id) {
  if (!validMeetingId(id)) throw new ServerError(400, "a meeting ID is 1 to 32 of A-Z a-z 0-9 _ -");
  if ((await sharedPresence.incr(claimKey(id))) !== 1) throw new ServerError(409, `meeting "${id}" exists`);
}
export async function releaseMeetingId(id) { await sharedPresence.del(claimKey(id)); }

export function validMeetingId(id) { return typeof id === "string" && idPattern.test(id); }

export function cutName(name) {
  if (typeof name !== "string") return "";
  return Array.from(name).slice(0, limits.nameLength).join("");
}

const isVector = (v, n) => Array.isArray(v) && v.length === n && v.every((x) => typeof x === "number" && Number.isFinite(x));
const isPlainObject = (v) => v !== null && typeof v === "object" && !Array.isArray(v) && !(v instanceof Uint8Array);
const isPropertyValue = (v) => typeof v === "boolean" || typeof v === "string" ||
  (typeof v === "number" && Number.isFinite(v));

export class MeetingRoom extends Room {
  maxClients = limits.members;
  maxMessagesPerSecond = limits.messagesPerSecond;
  seatReservationTimeout = 15;

  async onCreate(options) {
    const id = options?.id;
    if (!validMeetingId(id)) throw new ServerError(400, "a meeting ID is 1 to 32 of A-Z a-z 0-9 _ -");
    this.roomId = id;
    this.maxClients = Number.isInteger(options.max) && options.max >= 1 && options.max <= limits.members ? options.max : limits.members;
    this.claimed = true;
    this.nextActor = 1;
    this.members = new Map();    // sessionId -> { actor, name, props }
    this.master = 0;
    this.scene = { name: "", seq: 0 };
    this.spawns = new Map();     // id -> { id, owner, template, pos, rot }
    this.nextSpawn = 1;
    this.open = true;
    this.visible = true;
    await this.setMetadata({ closed: false });
    this.onMessage("props", (client, message) => this.setProperties(client, message));
    this.onMessage("spawn", (client, message) => this.spawn(client, message));
    this.onMessage("despawn", (client, message) => this.despawn(client, message));
    this.onMessage("pose", (client, message) => this.pose(client, message));
    this.onMessage("scene", (client, message) => this.loadScene(client, message));
    this.onMessage("flags", (client, message) => this.setFlags(client, message));
    this.onMessageBytes("call", (client, bytes) => this.call(client, bytes));
    this.onMessageBytes("voice", (client, bytes) => this.voice(client, bytes));
    this.onMessage("*", (client, type) => this.refuse(client, `an unknown message "${String(type).slice(0, 40)}"`));
    log(`created ${id}`);
  }

  onJoin(client, options) {
    if (!this.open) throw new ServerError(403, `meeting "${this.roomId}" is closed`);
    // A frame over the bound breaks the socket: cut it at once rather than wait for its close.
    // A client the server drops (a flood, a payload it cannot decode) is gone 2 s later at the
    // latest, whether or not it answers the close.
    client.ref?.on?.("error", () => client.ref.terminate());
    const leave = client.leave.bind(client);
    client.leave = (code, data) => {
      leave(code, data);
      if (code !== 4000) setTimeout(() => client.ref?.terminate?.(), 2000).unref();
    };
    const member = { actor: this.nextActor++, name: cutName(options?.name), props: {} };
    this.members.set(client.sessionId, member);
    if (!this.master) this.master = member.actor;
    client.send("welcome", {
      room: this.roomId, actor: member.actor, master: this.master, open: this.open, visible: this.visible,
      max: this.maxClients, scene: this.scene, members: this.memberList(),
      spawns: [...this.spawns.values()].map((s) => ({ id: s.id, owner: s.owner, template: s.template, pos: s.pos, rot: s.rot })),
    });
    this.broadcast("entered", { actor: member.actor, name: member.name, props: {} }, { except: client });
    log(`joined ${this.roomId} actor ${member.actor}`);
  }

  onLeave(client, code) {
    const member = this.members.get(client.sessionId);
    if (!member) return;
    this.members.delete(client.sessionId);
    for (const spawn of [...this.spawns.values()])
      if (spawn.owner === member.actor) this.removeSpawn(spawn.id);
    this.broadcast("left", { actor: member.actor });
    // Consented leaves close with 4000; anything else is a connection lost or cut by the server.
    log(`left ${this.roomId} actor ${member.actor}${code === 4000 ? "" : " dropped"}`);
    if (member.actor === this.master) {
      const rest = this.memberList();
      this.master = rest.length ? rest[0].actor : 0;
      if (this.master) {
        this.broadcast("master", { actor: this.master });
        log(`master ${this.roomId} actor ${this.master}`);
      }
    }
  }

  async onDispose() {
    if (!this.claimed) return;
    await releaseMeetingId(this.roomId);
    log(`ended ${this.roomId}`);
  }

  memberList() {
    return [...this.members.values()].sort((a, b) => a.actor - b.actor)
      .map((m) => ({ actor: m.actor, name: m.name, props: m.props }));
  }

  sender(client) { return this.members.get(client.sessionId); }

  refuse(client, what) {
    const member = this.sender(client);
    log(`refused ${this.roomId} actor ${member ? member.actor : "?"}: ${what}`);
  }

  setProperties(client, message) {
    const member = this.sender(client);
    if (!member) return;
    if (!isPlainObject(message)) return this.refuse(client, "properties that are not a map");
    const entries = Object.entries(message);
    if (!entries.every(([, v]) => isPropertyValue(v))) return this.refuse(client, "a property of another kind");
    const merged = { ...member.props, ...message };
    if (Object.keys(merged).length > limits.properties) return this.refuse(client, "too many properties");
    member.props = merged;
    this.broadcast("props", { actor: member.actor, props: message });
  }

  spawn(client, message) {
    const member = this.sender(client);
    if (!member) return;
    if (!isPlainObject(message) || typeof message.template !== "string" || message.template.length > 128 ||
        !isVector(message.pos, 3) || !isVector(message.rot, 4))
      return this.refuse(client, "a misshapen spawn");
    if (message.scene !== undefined && message.scene !== this.scene.seq)
      return this.refuse(client, "a spawn for a scene that is past");
    const owned = [...this.spawns.values()].filter((s) => s.owner === member.actor).length;
    if (owned >= limits.spawnsPerMember) return this.refuse(client, "more spawns than a member may have");
    const ref = Number.isInteger(message.ref) ? message.ref : 0;
    const spawn = { id: this.nextSpawn++, owner: member.actor, template: message.template, pos: message.pos, rot: message.rot };
    this.spawns.set(spawn.id, spawn);
    this.broadcast("spawn", { ...spawn, ref, scene: this.scene.seq });
  }

  despawn(client, message) {
    const member = this.sender(client);
    if (!member) return;
    const spawn = isPlainObject(message) ? this.spawns.get(message.id) : undefined;
    if (!spawn || spawn.owner !== member.actor) return this.refuse(client, "a despawn of a spawn it does not own");
    this.removeSpawn(spawn.id);
  }

  removeSpawn(id) {
    this.spawns.delete(id);
    this.broadcast("despawn", { id });
  }

  pose(client, message) {
    const member = this.sender(client);
    if (!member) return;
    if (!isPlainObject(message) || !isVector(message.pos, 3) || !isVector(message.rot, 4) ||
        (message.bone !== undefined && !isVector(message.bone, 4)))
      return this.refuse(client, "a misshapen pose");
    const spawn = this.spawns.get(message.id);
    if (!spawn || spawn.owner !== member.actor) return this.refuse(client, "a pose of a spawn it does not own");
    spawn.pos = message.pos;
    spawn.rot = message.rot;
    const pose = { id: spawn.id, pos: message.pos, rot: message.rot };
    if (message.bone !== undefined) { spawn.bone = message.bone; pose.bone = message.bone; }
    this.broadcast("pose", pose, { except: client });
  }

  loadScene(client, message) {
    const member = this.sender(client);
    if (!member) return;
    if (member.actor !== this.master) return this.refuse(client, "a scene load from a member that is not the master");
    if (!isPlainObject(message) || typeof message.name !== "string" || message.name.length < 1 || message.name.length > 128)
      return this.refuse(client, "a misshapen scene load");
    // Spawns belong to the scene they were made in.
    for (const id of [...this.spawns.keys()]) this.removeSpawn(id);
    this.scene = { name: message.name, seq: this.scene.seq + 1 };
    this.broadcast("scene", this.scene);
    log(`scene ${this.roomId} ${this.scene.name}`);
  }

  async setFlags(client, message) {
    const member = this.sender(client);
    if (!member) return;
    if (member.actor !== this.master) return this.refuse(client, "room flags from a member that is not the master");
    if (!isPlainObject(message) || typeof message.open !== "boolean" || typeof message.visible !== "boolean")
      return this.refuse(client, "misshapen room flags");
    this.open = message.open;
    this.visible = message.visible;
    this.broadcast("flags", { open: this.open, visible: this.visible });
    log(`flags ${this.roomId} open ${this.open} visible ${this.visible}`);
    await this.setMetadata({ closed: !this.open });
  }

  // The call's bytes go on as they came, behind the sender's actor as the server knows it.
  call(client, bytes) {
    const member = this.sender(client);
    if (!member) return;
    if (!(bytes instanceof Uint8Array) || bytes.length === 0) return this.refuse(client, "an empty call");
    this.broadcastBytes("call", stamped(member, bytes), {});
  }

  // A voice frame goes to the others only, stamped as a call is.
  voice(client, bytes) {
    const member = this.sender(client);
    if (!member) return;
    if (!(bytes instanceof Uint8Array) || bytes.length === 0) return this.refuse(client, "an empty voice frame");
    if (bytes.length > limits.voiceFrame) return this.refuse(client, "a voice frame larger than 4 KiB");
    this.broadcastBytes("voice", stamped(member, bytes), { except: client });
  }
}

function stamped(member, bytes) {
  const stamp = packr.pack(member.actor);
  const out = new Uint8Array(stamp.length + bytes.length);
  out.set(stamp, 0);
  out.set(bytes, stamp.length);
  return out;
}

// A reader that went away must not end the server.
process.stdout.on("error", () => {});
export function log(line) { process.stdout.write(line + "\n"); }
