# Bash completion for quadfix: its commands, their options and the values
# the options take.
_quadfix() {
    local cur prev words cword
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    if [ "$COMP_CWORD" -eq 1 ]; then
        COMPREPLY=($(compgen -W "plot find size corner datum --help --version" -- "$cur"))
        return
    fi
    case $prev in
        --map) COMPREPLY=($(compgen -W "1 2 3 4 5 6 7" -- "$cur")); return ;;
        --precision) COMPREPLY=($(compgen -W "0 1 2 3 4" -- "$cur")); return ;;
        --delimiter) COMPREPLY=($(compgen -W ", ; | tab" -- "$cur")); return ;;
        --map-datum|--datum|--from|--to)
            COMPREPLY=($(compgen -W "NAD27 NAD83 WGS84" -- "$cur")); return ;;
        # A reading in millimetres: nothing to offer but what is typed.
        --ruler) return ;;
    esac
    local options="--map --signed --precision --delimiter --help"
    case ${COMP_WORDS[1]} in
        plot) options+=" --tick --map-datum --datum" ;;
        find) options+=" --tick --decimal --uncertainty --ruler --map-datum --datum" ;;
        size) ;;
        # Sheet corners are whole seconds: no --precision.
        corner) options="${options/ --precision/} --tick --map-datum --datum" ;;
        # A point converted between datums: no map.
        datum) options="--from --to --signed --precision --decimal --delimiter --help" ;;
        *) return ;;
    esac
    [[ $cur == -* ]] && COMPREPLY=($(compgen -W "$options" -- "$cur"))
}
complete -F _quadfix quadfix
