"""Brings the asset folder in line with a list of jobs, running only those whose key has changed."""

import functools
import hashlib
import json
import os
import re
from concurrent.futures import ProcessPoolExecutor

import studio

from . import AssetError
from .sources import MANIFEST, read_manifest

STUDIO_IMPORT = re.compile(r"^from \.(\w+) import", re.MULTILINE)


@functools.cache
def module_hash(module):
    """Covers a studio module and all that it imports from the studio."""
    text = studio.source(module)
    imported = "".join(module_hash(name) for name in STUDIO_IMPORT.findall(text))
    return hashlib.sha1((text + imported).encode()).hexdigest()


def job_key(job):
    modules = {studio.vocabulary()[word] for word in job.words}
    if job.maker:
        modules.add(job.maker.partition(".")[0])
    code = [module_hash(module) for module in sorted(modules)]
    return hashlib.sha1(repr((job.outputs, job.maker, job.args, code)).encode()).hexdigest()


def write(path, data):
    """Replaces a file in one step, so that a reader or another build never sees half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    partial.write_bytes(data)
    partial.replace(path)


def run(job, key, out, cache):
    """Makes one job's files. Gives the text of its error, or None."""
    cached = [cache / key[:2] / f"{key}.{i}" for i in range(len(job.outputs))] if cache and job.maker else []
    if not job.maker:
        contents = job.args
    elif cached and all(path.exists() for path in cached):
        contents = [path.read_bytes() for path in cached]
    else:
        try:
            contents = studio.load(*job.maker.split("."))(*job.args)
        except Exception as error:  # Whatever a painter trips over, name the recipe that led it there.
            return f"{job.origin}: {job.outputs[0]}: {type(error).__name__}: {error}"
        for path, data in zip(cached, contents):
            write(path, data)
    for name, data in zip(job.outputs, contents):
        write(out / name, data)
    return None


def update(out, jobs, fingerprint, cache):
    before = read_manifest(out)["outputs"]
    keyed = [(job, job_key(job)) for job in jobs]
    keys = {name: key for job, key in keyed for name in job.outputs}
    due = [(job, key) for job, key in keyed
           if any(before.get(name) != key or not (out / name).exists() for name in job.outputs)]
    for name in before.keys() - keys.keys():
        (out / name).unlink(missing_ok=True)

    def record(done_fingerprint, unfinished):
        outputs = keys | {name: None for job, _ in unfinished for name in job.outputs}
        write(out / MANIFEST, json.dumps({"fingerprint": done_fingerprint, "outputs": outputs}).encode())

    record(None, due)
    with ProcessPoolExecutor(max(1, min(os.cpu_count() or 1, len(due) // 4))) as pool:
        pending = [pool.submit(run, job, key, out, cache) for job, key in due]
        errors = [future.result() for future in pending]
    failed = [entry for entry, error in zip(due, errors) if error]
    record(None if failed else fingerprint, failed)
    if failed:
        raise AssetError("\n".join(filter(None, errors)))
