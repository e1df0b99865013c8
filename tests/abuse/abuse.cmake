# Short forms of the abuse runs (tests/abuse/monkey and tests/abuse/kill-restart run the long ones).
set(abuse "${CMAKE_CURRENT_LIST_DIR}")
add_test(NAME abuse.monkey_login COMMAND drive --monkey 400 --faults --seed 11
    --evidence "${PROJECT_BINARY_DIR}/failures/monkey_login")
add_test(NAME abuse.monkey_lobby COMMAND drive "${abuse}/lobby.drive" --monkey 400 --faults --seed 12
    --evidence "${PROJECT_BINARY_DIR}/failures/monkey_lobby")
add_test(NAME abuse.monkey_shop COMMAND drive "${abuse}/shop.drive" --monkey 400 --faults --seed 13
    --evidence "${PROJECT_BINARY_DIR}/failures/monkey_shop")
add_test(NAME abuse.monkey_room COMMAND drive "${abuse}/room.drive" --monkey 400 --faults --seed 14
    --evidence "${PROJECT_BINARY_DIR}/failures/monkey_room")
