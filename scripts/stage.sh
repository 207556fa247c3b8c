# The command line of a test.sh stage that can be split in two, so that
# test.sh builds the next stage while this one's tests wait for Wine or a
# browser:  STAGE [--build | --test] [BUILD_DIR]
# Sets stage_part (all, build or test) and stage_build (an absolute path).
stpole_stage_args() {  # DEFAULT_BUILD_DIR "$@"
    local default="$1"
    shift
    stage_part=all
    case "${1:-}" in
        --build) stage_part=build; shift ;;
        --test) stage_part=test; shift ;;
    esac
    stage_build="$(realpath -m "${1:-$default}")"
}
